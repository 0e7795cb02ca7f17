#!/usr/bin/env bash
# Fails when the sources break a rule of docs/ARCHITECTURE.md that the compiler lets pass, and names the file
# and line of each break:
#   - an include of src/ that runs up a layer (from the bottom: platform, content, forms, session, the four
#     areas, shell);
#   - an area that includes another area;
#   - <toml++/...> included anywhere but in the loaders' reader headers of src/content, or a reader header
#     included in src/ outside src/content;
#   - a window name ("Form" and its number as a string literal) in src/ outside src/session/WindowNames.h;
#   - a folder of src/ that stands in no layer.
# Usage: check-layers.sh [tree]       checks the tree (default: this checkout)
#        check-layers.sh --self-test  plants one break of each rule in a scratch tree and expects each found
set -euo pipefail

readers=(TomlReader.h StudyBank.h PaperSetReader.h QuizBankReader.h ExerciseKeyReader.h)

# The rank of each folder of src/ (and of the generated settings header, which belongs to the platform);
# what stands above every layer, such as main.cpp, has none.
declare -A rank=([platform]=0 [exam_settings.h]=0 [content]=1 [forms]=2 [session]=3 [written_exam]=4
    [machine_exam]=4 [study]=4 [quiz]=4 [shell]=5)

is_reader() {
    local name
    for name in "${readers[@]}"; do
        [ "$1" = "$name" ] && return 0
    done
    return 1
}

# Prints every break of the tree, one a line.
check() {
    cd "$1"
    local file own own_rank line number target folder target_rank
    local include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
    for folder in src/*/; do
        folder=${folder%/}
        [ -n "${rank[${folder#src/}]:-}" ] || echo "$folder: a folder that stands in no layer; give it its place here"
    done
    while IFS=: read -r file number line; do
        own=${file#src/}
        own=${own%%/*}
        own_rank=${rank[$own]:-}
        [[ $line =~ $include ]] || continue
        target=${BASH_REMATCH[1]}
        folder=${target%%/*}
        target_rank=${rank[$folder]:-}
        if [ -z "$own_rank" ] || [ -z "$target_rank" ]; then
            continue
        fi
        if [ "$target_rank" -gt "$own_rank" ]; then
            echo "$file:$number: $own includes $target, a layer above it"
        elif [ "$target_rank" -eq 4 ] && [ "$own_rank" -eq 4 ] && [ "$folder" != "$own" ]; then
            echo "$file:$number: the area $own includes $target of the area $folder"
        fi
        if [ "$folder" = content ] && is_reader "${target#content/}" && [ "$own" != content ]; then
            echo "$file:$number: $target reads banks with toml++, which only the loaders of src/content do"
        fi
    done < <(grep -rnE --include='*.cpp' --include='*.h' "$include" src | sort -t: -k1,1 -k2,2n || true)

    while IFS=: read -r file number line; do
        [ "${file%/*}" = src/content ] && is_reader "${file##*/}" && continue
        echo "$file:$number: toml++ is included outside the loaders' reader headers"
    done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*<toml\+\+/' \
        src tests tools bench 2>/dev/null | sort || true)

    while IFS=: read -r file number line; do
        [ "$file" = src/session/WindowNames.h ] && continue
        grep -qE '^[[:space:]]*//' <<<"$line" && continue
        echo "$file:$number: a window name is spelt here; use window_names:: of src/session/WindowNames.h"
    done < <(grep -rnE --include='*.cpp' --include='*.h' '"Form[0-9]+"' src | sort || true)
}

self_test() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$scratch"/src/{platform,content,forms,session,quiz,study,shell,extra} "$scratch"/tests
    printf '#include "forms/FormWindow.h"\n' >"$scratch/src/platform/Up.cpp"
    printf '#include "platform/Platform.h"\n\n#include "session/WindowNames.h"\n' >"$scratch/src/content/Up.cpp"
    printf '#include "quiz/QuizWindow.h"\n' >"$scratch/src/study/Beside.cpp"
    printf '#include "shell/MainMenu.h"\n' >"$scratch/src/session/Up.cpp"
    printf '#include "content/QuizBankReader.h"\n' >"$scratch/src/quiz/Parses.cpp"
    printf '#pragma once\n#include <toml++/toml.h>\n' >"$scratch/src/content/Record.h"
    printf '#include <toml++/toml.h>\n' >"$scratch/tests/Parses.cpp"
    printf '// "Form59" in a comment is no use of the name\nshow("Form59");\n' >"$scratch/src/shell/Named.cpp"
    # What the rules allow: down the layers, within an area, the reader headers in src/content.
    printf '#include "content/ChapterTable.h"\n#include "platform/Platform.h"\n' >"$scratch/src/forms/Down.cpp"
    printf '#include "quiz/QuizGrids.h"\n#include "session/ExamClock.h"\n' >"$scratch/src/quiz/Own.cpp"
    printf '#include "content/TomlReader.h"\n' >"$scratch/src/content/Loader.cpp"
    printf '#include <toml++/toml.h>\n' >"$scratch/src/content/TomlReader.h"
    printf 'inline const QString MainMenu = QStringLiteral("Form59");\n' >"$scratch/src/session/WindowNames.h"

    local expected found
    expected=$(printf '%s\n' src/extra src/content/Up.cpp:3 src/platform/Up.cpp:1 src/quiz/Parses.cpp:1 src/session/Up.cpp:1 \
        src/study/Beside.cpp:1 src/content/Record.h:2 tests/Parses.cpp:1 src/shell/Named.cpp:2)
    found=$( (check "$scratch") | sed 's/: .*//')
    if [ "$found" != "$expected" ]; then
        printf 'self-test: expected the breaks\n%s\nfound\n%s\n' "$expected" "$found" >&2
        exit 1
    fi
    echo "self-test: every planted break found, nothing else"
}

if [ "${1:-}" = --self-test ]; then
    self_test
    exit 0
fi
breaks=$(check "${1:-$(cd "$(dirname "$0")/.." && pwd)}")
if [ -n "$breaks" ]; then
    echo "$breaks" >&2
    exit 1
fi
