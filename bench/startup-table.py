#!/usr/bin/env python3
"""Turns the MEDIAN lines of startup.sh runs (as tools/bench.sh makes them:
NAME-2k without idle figures, NAME-5mb with EXTRA=1) into a Markdown table,
then judges Tavelo's ratios against the peers. Exit status 1 when one fails.
Usage: startup-table.py FILE"""
import sys

rows = {}
for line in open(sys.argv[1]):
    f = line.split()
    if len(f) > 3 and f[0] == "MEDIAN" and f[2] != "FAIL":
        rows[f[1]] = [float(x) for x in f[2:] if "/" not in x]


def get(name, i):
    r = rows.get(name)
    return r[i] if r and len(r) > i and r[i] >= 0 else None


def cell(value, fmt):
    return "-" if value is None else fmt % value


print()
print("| editor | first window, 2 KB page (ms) | RSS 1.5 s later (MB) "
      "| first window, 5 MB page (ms) | RSS, 5 MB page (MB) | idle, 5 MB page (s) |")
print("|---|---:|---:|---:|---:|---:|")
for ed in ("tavelo", "featherpad", "geany", "bluefish"):
    small, large = ed + "-2k", ed + "-5mb"
    rss, rss5, idle = get(small, 1), get(large, 1), get(large, 3)
    print("| %s | %s | %s | %s | %s | %s |" % (
        ed, cell(get(small, 0), "%.0f"), cell(rss and rss / 1024, "%.1f"),
        cell(get(large, 0), "%.0f"), cell(rss5 and rss5 / 1024, "%.1f"),
        cell(idle and idle / 1000, "%.2f")))
print()

ok = True


def judge(label, a, b, target):
    global ok
    if a is None or b is None or b <= 0:
        print("%-46s not measured  FAIL" % label)
        ok = False
        return
    ratio = a / b
    ok = ok and ratio <= target
    print("%-46s %6.2fx  <= %.1fx  %s" % (label, ratio, target, "ok" if ratio <= target else "FAIL"))


judge("first window: tavelo / featherpad (2 KB page)", get("tavelo-2k", 0), get("featherpad-2k", 0), 0.8)
judge("RSS: tavelo / geany (2 KB page)", get("tavelo-2k", 1), get("geany-2k", 1), 1.0)
judge("idle, 5 MB page: tavelo / featherpad", get("tavelo-5mb", 3), get("featherpad-5mb", 3), 0.5)
sys.exit(0 if ok else 1)
