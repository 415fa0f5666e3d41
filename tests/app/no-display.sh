#!/usr/bin/env bash
# Where no display can be opened, `rue` says so in one line that points to
# `rue simulate`, and exits with status 3 instead of crashing; so does the
# ads test screen, pointing to its headless form.
#   no-display.sh RUE
set -uo pipefail
rue=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0
check() {  # check NAME POINTER-TEXT COMMAND...
    local name=$1 pointer=$2
    shift 2
    local output status lines
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" 2>&1)
    status=$?
    lines=$(printf '%s\n' "$output" | grep -c .)
    if [ "$status" -ne 3 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$pointer" <<<"$output"; then
        echo "FAIL $name: status $status, $lines lines:"
        echo "$output"
        failures=$((failures + 1))
    fi
}
check "rue" "rue simulate" "$rue" --data-dir "$data"
check "rue ads-test" "rue ads-test --headless" "$rue" ads-test
if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "2 passed, 0 failed"
