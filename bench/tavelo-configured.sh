#!/usr/bin/env bash
# Starts Tavelo as a user who has already answered the first-start questions
# for the four outside programs, as on every start after the first one: the
# settings files go into this run's (fresh) configuration folder, then the
# program replaces this script. Usage: TAVELO_BINARY=... tavelo-configured.sh FILE...
set -eu
dir="${XDG_CONFIG_HOME:-$HOME/.config}/Tavelo"
[ -d "$dir" ] || mkdir -p "$dir"
for name in datfile.dat datfile2.dat datfile3.dat datfile4.dat; do
  printf '/usr/bin/true\r\n' >"$dir/$name"
done
exec "${TAVELO_BINARY:?set TAVELO_BINARY to the tavelo program}" "$@"
