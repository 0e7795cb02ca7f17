#!/usr/bin/env bash
# Renders the program's windows to PNG files in screenshots/ (or the folder given first), offscreen, with the
# Chinese texts in the machine's substituted fonts. Further arguments pick scenes: Form59 Form20:第1套 ...
#   bash tools/screenshots.sh --record
# stores anew the pictures of the screens test (tests/screens/pictures) that look otherwise today, in the test's own
# faces, and removes those of scenes that are gone; `git status tests/screens` then lists what changed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --record ]; then
    cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$top/build" --target tst_screens >/dev/null
    status=0
    log=$(EXAM_SCREENS_RECORD=1 "$top/build/tests/screens/tst_screens" 2>&1) || status=$?
    grep -E '^(QINFO|FAIL|   Loc)' <<<"$log" || true
    git -C "$top" -c core.quotePath=false status --short -- tests/screens/pictures
    exit $status
fi
out=${1:-$top/screenshots}
[ $# -gt 0 ] && shift
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target exam_screenshots >/dev/null
QT_QPA_PLATFORM=offscreen "$top/build/tools/exam_screenshots" "$out" "$@"
