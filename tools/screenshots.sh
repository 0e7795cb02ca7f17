#!/usr/bin/env bash
# Renders the program's windows to PNG files in screenshots/ (or the folder given first), offscreen,
# with the Chinese texts in the substituted fonts. Further arguments pick scenes: Form59 Form20:第1套 ...
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/screenshots}
[ $# -gt 0 ] && shift
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target exam_screenshots >/dev/null
QT_QPA_PLATFORM=offscreen "$top/build/tools/exam_screenshots" "$out" "$@"
