#!/usr/bin/env bash
# Installs the Debian packages Tavelo needs to build, run and test.
# Safe to rerun: it only calls apt-get when something is missing.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libqscintilla2-qt6-dev libgl-dev libtidy-dev)
# The preview pane's engine: Qt WebEngine and its helper process
# (QtWebEngineProcess, which apt would only recommend).
packages+=(qt6-webengine-dev libqt6webenginecore6-bin)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
