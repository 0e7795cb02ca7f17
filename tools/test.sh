#!/usr/bin/env bash
# Installs what is missing, builds the program and its tests with warnings as errors, and runs the tests.
# Set EXAM_SANITIZE=ON to build and run them under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh"
sanitize=${EXAM_SANITIZE:-OFF}
build="$top/build"
[ "$sanitize" = "ON" ] && build="$top/build-sanitize"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEXAM_WERROR=ON -DEXAM_SANITIZE="$sanitize"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
