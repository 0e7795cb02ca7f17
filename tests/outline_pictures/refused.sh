#!/usr/bin/env bash
# Each picture here holds a text that the outlining tool cannot place (the line marked "refused"): the tool must fail
# on it, name that file and line, and leave no built picture behind.
# refused.sh <exam_outline_pictures> <work folder>
set -u
tool=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
faults=0
for picture in "$here"/*.svg; do
    line=$(grep -n -- '<!-- refused -->' "$picture" | cut -d: -f1)
    built="$work/$(basename "$picture")"
    rm -f "$built"
    message=$(QT_QPA_PLATFORM=offscreen "$tool" "$picture" "$built" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ]; then
        echo "$(basename "$picture"): the tool ended with $status, not 1"
        faults=1
    elif ! grep -qF -- "$picture:$line: " <<<"$message"; then
        echo "$(basename "$picture"): the failure does not name line $line: $message"
        faults=1
    elif [ -e "$built" ]; then
        echo "$(basename "$picture"): a built picture was left behind"
        faults=1
    fi
done
exit $faults
