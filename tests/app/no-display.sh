#!/usr/bin/env bash
# Where no display can be opened, `rue` says so in one line that points to
# `rue simulate`, and exits with status 3 instead of crashing.
#   no-display.sh RUE
set -uo pipefail
rue=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$rue" --data-dir "$data" 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | grep -c .)
if [ "$status" -ne 3 ] || [ "$lines" -ne 1 ] || ! grep -q 'rue simulate' <<<"$output"; then
    echo "FAIL: status $status, $lines lines:"
    echo "$output"
    exit 1
fi
echo "1 passed, 0 failed"
