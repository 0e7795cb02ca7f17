#!/usr/bin/env bash
# Fails when a C++ source file of the project does not follow .clang-format.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
formatter=${CLANG_FORMAT:-clang-format}
command -v "$formatter" >/dev/null || { echo "clang-format is not installed" >&2; exit 1; }
find src runner tests tools bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 "$formatter" --dry-run -Werror
