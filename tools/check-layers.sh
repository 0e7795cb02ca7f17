#!/usr/bin/env bash
# Fails when the sources break a rule of docs/ARCHITECTURE.md, and names the file of each break. It reads the
# includes as the compiler resolved them, however spelt (a macro, an absolute path, ".."), from the dependency files
# of a build (Ninja's log, or the *.o.d beside each object of Unix Makefiles): each object of the build (a source, or
# a header of src/, which the build compiles alone: tools/Layers.cmake) is of the layer of its folder of src/ (or of
# its library, exam_<folder>, for what the build generates), and breaks a rule where it reaches:
#   - a header of src/ in a layer above its own or in another folder of its own line (another area), in the order
#     of src/layers.txt, which the build reads too, or a file of the tree outside src/;
#   - in the core (the layers of kind core), a header of a Qt module other than Qt Core;
#   - toml++ or a reader header of the loaders (src/content, `readers` below), but from a source of src/content or a
#     reader header; a test reaches toml++ only through a reader header;
# and an object of src/ of which the build holds no facts is a break too. In the text of src/, with its line:
#   - a window name in src/ outside the list of windows (src/rules/WindowIds.h): a string literal "Form" and its
#     number, or "Form" with a run-time number ("Form%1", "Form");
#   - the list of windows walked in src/ outside src/rules/WindowIds.*: WindowId::all() or the list's macro
#     EXAM_WINDOWS. The registry and the windows take ids alone, which only the list makes; a walk of the list
#     could still find a window by a name put together at run time, or by its place in the list;
#   - a control looked up by name outside the window framework (src/forms) and its own window's class:
#     findChild, findChildren (or the helpers they call) or children() on a widget, a widget found by its place
#     (childAt, widgetAt) or by the focus (focusWidget, the focus chain), or a walk of the application's windows
#     (topLevelWidgets, allWidgets, topLevelWindows, allWindows). A window's own lookup, control(name), is
#     open to its class alone, and the registry offers none, so the compiler keeps the rest;
#   - a window of the set table (src/rules/ExamWindows.cpp: which written exam window holds which paper set)
#     named in src/ outside the table and the list of windows but where its area registers it (its
#     registration add<Window>(WindowId::X), a profile made on its id alone, or the id field that the area's
#     registrations read): a second copy of the table. The area that registers a window is the folder of the
#     source that adds it to the registrations, or that makes or sets a profile whose id field its
#     registrations read (add<Window>(profile->window, ...)); and the list of those windows
#     (exam_windows::writtenExamWindows) outside src/rules and the written exam area, which closes them;
#   - a folder of src/ that stands in no layer.
# Usage: check-layers.sh [build]      checks the tree of a build, once built (default: build/ of this checkout)
#        check-layers.sh --self-test  builds a scratch project with one break of each rule planted, with Ninja and
#                                     with Unix Makefiles, and expects each break found and nothing else
set -euo pipefail

readers=(TomlReader.h StudyBank.h PaperSetReader.h QuizBankReader.h ExerciseKeyReader.h)
# The list of windows, and the table that says which written exam window holds which paper set.
window_list=src/rules/WindowIds.h
set_table=src/rules/ExamWindows.cpp

# The layers as src/layers.txt states them (the build refuses a line that is no layer): the rank of each folder of
# src/ and of each generated header (its line, counted from 0 at the bottom), and the folders of the core. What
# stands above every layer, such as main.cpp, has no rank.
declare -A rank core

read_layers() {
    local number=0 text word
    local -a words
    rank=()
    core=()
    while IFS= read -r text || [ -n "$text" ]; do
        [[ $text =~ ^[[:space:]]*(#|$) ]] && continue
        read -r -a words <<<"$text"
        for word in "${words[@]:1}"; do
            rank[$word]=$number
            [ "${words[0]}" != core ] || core[$word]=1
        done
        number=$((number + 1))
    done <src/layers.txt
}

# Sets `folder` to the folder of src/ that a path of src/ lies in ("main.cpp" for src/main.cpp).
folder_of() {
    folder=${1#src/}
    folder=${folder%%/*}
}

# Blanks of a statement of several lines, whose lines are joined by \x01.
s=$'[[:space:]\001]'
messages=()

check_window_names() {
    local file number line literal
    # A string literal that is a window name or builds one: "Form" alone or followed by its number or %.
    local name_literal='"Form([0-9%][^"]*)?"'
    # The lines that may hold one; then each literal of the line, whole, so that no pair of literals
    # side by side reads as one.
    while IFS=: read -r file number line; do
        [ "$file" = "$window_list" ] && continue
        [[ $line =~ ^[[:space:]]*(//|\*|/\*) ]] && continue
        while IFS= read -r literal; do
            if [[ $literal =~ ^$name_literal$ ]]; then
                messages+=("$file:$number: a window name is spelt or built here; a window is reached by its WindowId of $window_list")
                break
            fi
        done < <(grep -oE '"([^"\\]|\\.)*"' <<<"$line" || true)
    done < <(grep -rnE --include='*.cpp' --include='*.h' "$name_literal" src || true)
}

# Every statement of src/, one a line: file, the number of its first line, and its lines joined by \x01.
statements() {
    find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 -r awk '
        FNR == 1 { if (text != "") print name "\t" start "\t" text; text = ""; name = FILENAME }
        /^[[:space:]]*\/\// { next }
        {
            if (text == "") { start = FNR; text = $0 } else text = text "\001" $0
            if ($0 ~ /^[[:space:]]*#/ || $0 ~ /[;{}][[:space:]]*$/) { print name "\t" start "\t" text; text = "" }
        }
        END { if (text != "") print name "\t" start "\t" text }'
}

# The statements of src/ (see statements), and the area that registers each window that a registration names:
# the folder of the source that adds it to the registrations or makes or sets a profile whose id field the area's
# registrations read. (registration_fields: each area's id fields that its registrations read, " window ".)
declare -a all_statements
declare -A owner registration_fields
registration="\\.add<[A-Za-z0-9_:]+>$s*\\($s*([A-Za-z0-9_:.>-]+)"

read_owners() {
    local file start text match name field folder record areas
    local -A registered_by=()
    owner=()
    registration_fields=()
    mapfile -t all_statements < <(statements)
    for record in "${all_statements[@]}"; do
        IFS=$'\t' read -r file start text <<<"$record"
        [[ $text =~ $registration ]] || continue
        match=${BASH_REMATCH[1]}
        folder_of "$file"
        if [[ $match =~ ^WindowId::([A-Za-z0-9_]+)$ ]]; then
            registered_by[${BASH_REMATCH[1]}]+="$folder "
        elif [[ $match =~ (->|\.)([A-Za-z0-9_]+)$ ]]; then
            registration_fields[$folder]+=" ${BASH_REMATCH[2]} "
        fi
    done
    for record in "${all_statements[@]}"; do
        IFS=$'\t' read -r file start text <<<"$record"
        folder_of "$file"
        [ -n "${registration_fields[$folder]:-}" ] || continue
        if [[ $text =~ \.([A-Za-z0-9_]+)$s*=$s*WindowId::([A-Za-z0-9_]+) ]]; then
            field=${BASH_REMATCH[1]}
            name=${BASH_REMATCH[2]}
            [[ ${registration_fields[$folder]} == *" $field "* ]] && registered_by[$name]+="$folder "
        elif [[ $text =~ $profile_made ]]; then
            registered_by[${BASH_REMATCH[1]}]+="$folder "
        fi
    done
    for name in "${!registered_by[@]}"; do
        areas=$(tr ' ' '\n' <<<"${registered_by[$name]}" | sed '/^$/d' | sort -u | tr '\n' ' ')
        [ "$(wc -w <<<"$areas")" = 1 ] && owner[$name]=${areas% }
    done
    return 0
}

# A profile made on an id, the first argument of its making: "WrittenExamProfile p(WindowId::X);" or
# "QuizWindowProfile p(WindowId::X, WindowId::Y);".
profile_made="^[[:space:]]*[A-Za-z0-9_]+Profile$s+[A-Za-z0-9_]+$s*[({]$s*WindowId::([A-Za-z0-9_]+)$s*[,)}]"

# The list of windows is the tests' and the tools' to walk: in src/, only the list itself does.
check_window_list() {
    local file number line
    while IFS=: read -r file number line; do
        [[ $file == src/rules/WindowIds.* ]] && continue
        [[ $line =~ ^[[:space:]]*(//|\*|/\*) ]] && continue
        messages+=("$file:$number: the list of windows is walked here; reach a window by its WindowId, never by a walk of the list")
    done < <(grep -rnE --include='*.cpp' --include='*.h' 'WindowId[[:space:]]*::[[:space:]]*all[[:space:]]*\(|\bEXAM_WINDOWS\b' src || true)
}

# A control is looked up by name only by its own window (FormWindow::control, open to the window's class) and by
# the window framework; a lookup that another window could make, or a walk of the application's windows, stands
# nowhere else in src/ (the core has no widgets to look up).
check_control_lookups() {
    local file number line folder
    local lookup='(\b(findChild|findChildren|qt_qFindChild_helper|qt_qFindChildren_helper)[[:space:]]*[<(])|(\bchildren[[:space:]]*\([[:space:]]*\))|(\b(topLevelWidgets|allWidgets|topLevelWindows|allWindows|childAt|widgetAt|focusWidget|nextInFocusChain|previousInFocusChain)[[:space:]]*\()'
    while IFS=: read -r file number line; do
        folder_of "$file"
        [ "$folder" = forms ] && continue
        [ -n "${core[$folder]:-}" ] && continue
        [[ $line =~ ^[[:space:]]*(//|\*|/\*) ]] && continue
        messages+=("$file:$number: a control or a window is looked up here outside its own window; windows meet through the operations their classes offer")
    done < <(grep -rnE --include='*.cpp' --include='*.h' "$lookup" src || true)
}

# Which paper set each written exam window holds is said once, by the set table: the ids of the table's windows
# stand nowhere else in src/ but in the list of windows and where the area that registers a window names it for
# its registration (the registration, a profile made on the id alone, or the id field that the registrations
# read), so that no second copy of the table can be written by name.
check_set_table() {
    local file start text record folder name prefix separators
    local -a windows=()
    mapfile -t windows < <(grep -oE 'WindowId::[A-Za-z0-9_]+' "$set_table" 2>/dev/null | sed 's/.*:://' | sort -u)
    [ ${#windows[@]} -gt 0 ] || return 0
    local IFS='|'
    local named="(^|[^A-Za-z0-9_])(${windows[*]})([^A-Za-z0-9_]|$)"
    unset IFS
    for record in "${all_statements[@]}"; do
        IFS=$'\t' read -r file start text <<<"$record"
        [[ $text =~ $named ]] || continue
        name=${BASH_REMATCH[2]}
        prefix=${text%%"${BASH_REMATCH[0]}"*}
        if [ "$file" = "$window_list" ] || [ "$file" = "$set_table" ]; then
            continue
        fi
        folder_of "$file"
        if [ "$folder" = "${owner[$name]:-}" ]; then
            [[ $text =~ \.add\<[A-Za-z0-9_:]+\>$s*\($s*WindowId::$name([^A-Za-z0-9_]|$) ]] && continue
            [[ $text =~ ^[[:space:]]*[A-Za-z0-9_]+Profile$s+[A-Za-z0-9_]+$s*[\(\{]$s*WindowId::$name$s*[\)\}]$s*\;$s*$ ]] && continue
            [[ $text =~ \.([A-Za-z0-9_]+)$s*=$s*WindowId::$name$s*\;$s*$ ]] &&
                [[ ${registration_fields[$folder]:-} == *" ${BASH_REMATCH[1]} "* ]] && continue
        fi
        separators=${prefix//[!$'\001']/}
        messages+=("$file:$((start + ${#separators})): $name is a window of the set table ($set_table); which paper set a window holds is said there alone: reach a set's window by exam_windows::")
    done
}

# The written exam windows in the order of their sets are the set table's, for the area that owns those windows
# to close them all: elsewhere such a list and a set's number would make a second table by arithmetic.
check_exam_window_list() {
    local file number line folder
    while IFS=: read -r file number line; do
        [[ $file == src/rules/ExamWindows.* ]] && continue
        folder_of "$file"
        [ "$folder" = written_exam ] && continue
        [[ $line =~ ^[[:space:]]*(//|\*|/\*) ]] && continue
        messages+=("$file:$number: the written exam windows are listed here outside their area; reach a set's window by exam_windows::examWindowForSet")
    done < <(grep -rnE --include='*.cpp' --include='*.h' '\bwrittenExamWindows[[:space:]]*\(' src || true)
}

# Prints each object of the build (the folder $1) with its source, "object<TAB>source", from compile_commands.json.
build_objects() {
    awk '
        function value(line) { sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); return line }
        /^  "directory": / { directory = value($0) }
        /^  "command": / { command = value($0) }
        /^  "file": / && match(command, / -o [^ ]+/) {
            object = substr(command, RSTART + 4, RLENGTH - 4)
            print (object ~ /^\// ? "" : directory "/") object "\t" value($0)
        }' "$1/compile_commands.json"
}

# Prints every file that the compiler read for each object of the build $1 that is there, in the order it read them,
# "object<TAB>file": from Ninja's log (a dry run leaves it as it is) or from the dependency file beside the object.
build_facts() {
    local object
    if [ -f "$1/build.ninja" ]; then
        (cd "$1" && "$(sed -n 's/^CMAKE_MAKE_PROGRAM:[A-Z]*=//p' CMakeCache.txt)" -n -t deps) | awk -v build="$1" '
            function full(path) { return (path ~ /^\// ? "" : build "/") path }
            / #deps [0-9]+/ { object = $0; sub(/: #deps .*/, "", object) }
            /^    / { sub(/^ +/, ""); print full(object) "\t" full($0) }'
    else
        build_objects "$1" | cut -f1 | while IFS= read -r object; do
            [ ! -f "$object.d" ] || printf '%s\0' "$object.d"
        done | xargs -0 -r awk '
            FNR == 1 { object = FILENAME; sub(/\.d$/, "", object); target = 1 }
            {
                gsub(/\\ /, "\001"); sub(/\\$/, "")
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /:$/) target = 0
                    else if (!target) { gsub(/\001/, " ", $i); print object "\t" $i }
                }
            }'
    fi
}

# The rules of what each object of the build $1 (of the tree $2, both as CMake names them) reaches.
check_facts() {
    local build=$1 tree=$2 work object path word
    work=$(mktemp -d)
    build_objects "$build" | sort -u >"$work/objects"
    while IFS=$'\t' read -r object path; do
        [ ! -f "$object" ] || echo "$object"
    done <"$work/objects" >"$work/built"
    build_facts "$build" >"$work/facts"
    # Each file by its own path, the links and ".." taken.
    cut -f2 "$work/objects" "$work/facts" | sort -u >"$work/paths"
    while IFS= read -r path; do
        # Ninja takes ".." out of the paths it keeps by their names alone: one that went into a link of an include
        # root of the build (to a folder of src/) and out by ".." names no file; it is that path from src/.
        [ -e "$path" ] || [[ $path != "$build"/include_roots/*/* ]] || path=$tree/src/${path#"$build"/include_roots/*/}
        printf '%s\n' "$path"
    done <"$work/paths" | xargs -d '\n' -r realpath -m -- | paste "$work/paths" - >"$work/real"
    for word in "${!rank[@]}"; do
        printf '%s\t%s\t%s\n' "$word" "${rank[$word]}" "${core[$word]:+core}"
    done >"$work/layers"
    printf '%s\n' "${readers[@]}" >"$work/readers"
    awk -v build="$(realpath "$build")" -v tree="$(realpath "$tree")" -F '\t' '
        FILENAME == ARGV[1] { rank[$1] = $2; if ($3 == "core") core[$1] = 1; next }
        FILENAME == ARGV[2] { reader[$1] = 1; next }
        FILENAME == ARGV[3] { real[$1] = $2; next }
        FILENAME == ARGV[4] { built[$1] = 1; next }
        FILENAME == ARGV[5] { object[++count] = $1; source[$1] = real[$2]; next }
        { file[$1, ++reached[$1]] = real[$2] }
        function inside(path, folder) { return index(path, folder "/") == 1 }
        function name(path) { sub(/.*\//, "", path); return path }
        function report(what, why) { if (!((subject, what) in said)) print subject (what == "" ? "" : " → " what) ": " why; said[subject, what] = 1 }
        END {
            for (i = 1; i <= count; i++) {
                o = object[i]
                s = source[o]
                # What the object is of: a header of src/ that the build compiles alone, or a file of the tree.
                header = inside(s, build "/header_objects")
                subject = header ? substr(s, length(build) + 17) : inside(s, tree) ? substr(s, length(tree) + 2) : s
                sub(/\.h\.cpp$/, ".h", subject)
                layer = subject
                if (!sub(/^src\//, "", layer) || !sub(/\/.*/, "", layer)) {
                    layer = match(o, /\/CMakeFiles\/exam_[^/]+\.dir\//) ? substr(o, RSTART + 17, RLENGTH - 22) : ""
                    sub(/_headers$/, "", layer)
                }
                if (!(layer in rank)) layer = ""
                if (!(o in built) || !(o in reached)) {
                    if (layer != "") report("", "the build holds no facts of it: build it first")
                    continue
                }
                test = subject ~ /^tests\//
                # The loaders, which alone may reach toml++: the sources of src/content and the reader headers.
                loader = layer == "content" && (!header || name(subject) in reader)
                seenReader = 0
                delete mark
                for (j = 1; j <= reached[o]; j++) {
                    f = file[o, j]
                    path = inside(f, tree) ? substr(f, length(tree) + 2) : f
                    kind = "src"; folder = path; isReader = 0
                    if (f == s) continue
                    else if (inside(f, build)) {
                        folder = name(f); path = folder
                        if (!(folder in rank)) continue
                    } else if (sub(/^src\//, "", folder)) {
                        sub(/\/.*/, "", folder)
                        isReader = folder == "content" && name(f) in reader
                    } else if (match(path, /(^|\/)toml\+\+\//)) kind = "toml"
                    else if (match(path, /(^|\/)Qt[A-Z][A-Za-z0-9]*\//)) kind = "qt"
                    else if (inside(f, tree)) kind = "outside"
                    else continue
                    if (kind != "src" && RSTART) path = substr(path, RSTART + (RSTART > 1))
                    if (kind == "toml" || isReader) {
                        if (test && isReader) seenReader = 1
                        else if (test && !seenReader && !("toml" in mark))
                            report(path, "a test reaches toml++ but through a reader header of src/content")
                        else if (!test && !loader && !("toml" in mark))
                            report(path, "reaches toml++, which only the loaders of src/content may")
                        mark["toml"] = 1
                    }
                    module = path
                    sub(/\/.*/, "", module)
                    if (layer == "" || kind == "toml" || (kind == "qt" && (module == "QtCore" || !(layer in core)))) continue
                    if (kind == "qt") report(path, "the core reaches " module "; it uses Qt Core only")
                    else if (kind == "outside") report(path, layer " reaches a file outside src/")
                    else if (folder != layer && !(folder in mark)) {
                        mark[folder] = 1
                        if (!(folder in rank)) report(path, layer " reaches what stands above every layer")
                        else if (rank[folder] > rank[layer]) report(path, layer " reaches " folder ", a layer above it")
                        else if (rank[folder] == rank[layer] && folder !~ /\.h$/)
                            report(path, "the area " layer " reaches the area " folder)
                    }
                }
            }
        }' "$work/layers" "$work/readers" "$work/real" "$work/built" "$work/objects" "$work/facts"
    rm -rf "$work"
}

# Prints every break of the tree that the build (its folder, $1) was made from, one a line, by file.
check() {
    local build tree folder
    build=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null || true)
    tree=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null || true)
    if [ -z "$build" ] || [ ! -f "$build/compile_commands.json" ]; then
        echo "$1: no build of CMake with its compile_commands.json; build first"
        return
    fi
    cd "$tree"
    messages=()
    read_layers
    for folder in src/*/; do
        folder=${folder%/}
        [ -n "${rank[${folder#src/}]:-}" ] || messages+=("$folder: a folder that stands in no layer; give it its place in src/layers.txt")
    done
    check_window_names
    check_window_list
    check_control_lookups
    read_owners
    check_set_table
    check_exam_window_list
    {
        [ ${#messages[@]} -eq 0 ] || printf '%s\n' "${messages[@]}"
        check_facts "$build" "$tree"
    } | LC_ALL=C sort -t: -k1,1 -k2,2n -s
}

# Writes a file of the scratch tree: the path, then its lines. plant_built plants a source that the scratch
# project compiles.
built=()
plant() {
    local path=$1
    shift
    mkdir -p "$(dirname "$scratch/$path")"
    # Each source ends in its name: the compiler takes two files of the same text for one under "#pragma once".
    [[ $path == *.txt ]] || set -- "$@" "// $path"
    printf '%s\n' "$@" >"$scratch/$path"
}
plant_built() {
    built+=("$1")
    plant "$@"
}

# The scratch project, built as the real build is built (tools/Layers.cmake): the library of each layer of the sources
# planted in its folder, and one of the tests' sources, which see all of src/. The plant's toml++ and Qt modules
# (include/) stand where the compiler finds them from every source, as the system's do; the sources of src/ are
# given the generated header by its full path too, in a macro.
write_project() {
    local top path sources=""
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    printf '%s\n' 'exam_layers()' 'foreach(layer IN LISTS layers)' \
        '    target_include_directories(exam_${layer} PRIVATE ../include)' \
        '    target_compile_definitions(exam_${layer} PRIVATE EXAM_GENERATED="${PROJECT_BINARY_DIR}/generated/exam_settings.h")' \
        '    exam_header_objects(exam_${layer} ${layer})' 'endforeach()' >"$scratch/src/CMakeLists.txt"
    for path in "${built[@]}"; do
        if [[ $path == tests/* ]]; then
            sources+=" $path"
        else
            path=${path#src/}
            echo "target_sources(exam_${path%%/*} PRIVATE $path)" >>"$scratch/src/CMakeLists.txt"
        fi
    done
    printf '%s\n' 'cmake_minimum_required(VERSION 3.21)' 'project(Planted LANGUAGES CXX)' \
        'set(CMAKE_EXPORT_COMPILE_COMMANDS ON)' 'function(exam_target_options target)' 'endfunction()' \
        "include($top/tools/Layers.cmake)" 'file(WRITE ${PROJECT_BINARY_DIR}/generated/exam_settings.h "#pragma once\n")' \
        'add_subdirectory(src)' "add_library(planted_tests STATIC$sources)" \
        'target_include_directories(planted_tests PRIVATE src include ${PROJECT_BINARY_DIR}/generated)' \
        >"$scratch/CMakeLists.txt"
}

self_test() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # The layers' folders come with the files planted in them; this one stands in no layer.
    plant src/layers.txt '# the layers' 'core content' 'core rules' 'widgets platform exam_settings.h' '' 'widgets forms' \
        'widgets session' 'widgets written_exam machine_exam study quiz' 'widgets shell'
    mkdir -p "$scratch/src/extra"
    # toml++ and Qt modules, where the compiler finds them.
    plant include/toml++/toml.h '#pragma once'
    plant include/QtCore/qtcore-config.h '#pragma once'
    plant include/QtGui/qtgui-config.h '#pragma once'
    plant include/QtGui/QFont '#pragma once'
    plant include/QtWidgets/qwidget.h '#pragma once'
    # What the rules allow: down the layers, within an area (written relative to the file too), a layer's own
    # generated header, the reader headers in src/content and the loaders that include them, a test that includes
    # one, Qt Core in the core, a window name in the list of windows and in a comment, the list walked by itself
    # and by the tests, a window shown by another area and told through its class's operation, a set table window
    # where its area registers it, the lookups of the window framework.
    plant "$window_list" '#pragma once' '#include <vector>' '#define EXAM_WINDOWS(WINDOW) \' \
        '    WINDOW(MainMenu, "Form59") \' '    WINDOW(QuizReview, "Form3") \' '    WINDOW(QuizWindowA, "Form4") \' \
        '    WINDOW(QuizWindowB, "Form29") \' '    WINDOW(Prompt, "Form19") \' '    WINDOW(WrittenExamWindow1, "Form20") \' \
        '    WINDOW(WrittenExamWindow2, "Form21")' 'class WindowId {' '    static const std::vector<WindowId>& all();' '};'
    plant src/rules/WindowIds.cpp '#define EXAM_WINDOW_NAME(id, name) QStringLiteral(name),' \
        'static const QStringList names{EXAM_WINDOWS(EXAM_WINDOW_NAME)};'
    plant "$set_table" 'const QList<WindowId> rows{WindowId::WrittenExamWindow1, WindowId::WrittenExamWindow1,' \
        '                          WindowId::WrittenExamWindow2};'
    plant src/written_exam/WrittenExamForms.cpp 'for (const WrittenExamProfile* profile : WrittenExamProfile::all())' \
        '    forms.add<WrittenExamWindow>(profile->window, *profile);'
    plant src/written_exam/Profiles.cpp 'WrittenExamProfile p(WindowId::WrittenExamWindow1);' \
        'p.window =' '    WindowId::WrittenExamWindow2;'
    plant src/shell/AllForms.cpp 'forms.add<MainMenu>(WindowId::MainMenu);'
    plant src/session/SessionForms.cpp 'forms.add<PromptWindow>(' '    WindowId::Prompt);'
    plant src/quiz/QuizForms.cpp 'forms.add<ReviewWindow>(WindowId::QuizReview);' \
        'for (const QuizWindowProfile* profile : {&groupA(), &groupB()})' '    forms.add<QuizWindow>(profile->window, *profile);'
    plant src/quiz/QuizWindow.cpp 'QuizWindowProfile p(WindowId::QuizWindowA, WindowId::QuizWindowB);'
    plant src/forms/FormRegistry.cpp 'for (QTimer* timer : window->findChildren<QTimer*>())' \
        'return findChild<T*>(name);'
    plant src/rules/Tree.cpp 'std::vector<Node> children;' 'node.children.size();'
    plant tests/Walks.cpp 'for (const WindowId window : WindowId::all())' \
        '    run.registry.get(window)->findChild<QLabel*>(QStringLiteral("Label1"));'
    plant src/quiz/QuizGrids.h '#pragma once'
    plant src/quiz/QuizWindow.h '#pragma once'
    plant src/session/ExamClock.h '#pragma once'
    plant src/quiz/Own.cpp 'setTextOf(control(QStringLiteral("Text1")), text);'
    plant_built src/quiz/Relative.cpp '#include "QuizGrids.h"' '#include "session/ExamClock.h"'
    plant src/content/ChapterTable.h '#pragma once'
    plant src/platform/Platform.h '#pragma once'
    plant src/forms/FormWindow.h '#pragma once'
    plant_built src/forms/Down.cpp '#include "content/ChapterTable.h"' '#include "platform/Platform.h"' \
        '#include "exam_settings.h"' '#include <QtWidgets/qwidget.h>' '#include <QtGui/qtgui-config.h>'
    plant_built src/platform/Settings.cpp '#include "exam_settings.h"'
    plant src/content/TomlReader.h '#pragma once' '#include <toml++/toml.h>'
    plant src/content/QuizBankReader.h '#pragma once' '#include "content/TomlReader.h"'
    plant src/content/PaperSetReader.h '#pragma once' '#include "content/TomlReader.h"'
    plant_built src/content/Loader.cpp '#include "content/TomlReader.h"' '#include <QtCore/qtcore-config.h>'
    plant_built tests/Reads.cpp '#include "content/QuizBankReader.h"' '#include <toml++/toml.h>'
    plant src/session/SharedWindows.cpp '// "Form59" in a comment is no use of the name, nor findChild here' \
        'registry.get<PromptWindow>(WindowId::Prompt)->setMessage(text);' 'registry.show(WindowId::MainMenu);'
    plant src/machine_exam/Shows.cpp 'registry().show(WindowId::QuizReview);' 'QStringLiteral("FormWindow");'
    plant tests/Named.cpp 'show("Form59");'
    # One break of each rule, spelt as the compiler lets it pass: up a layer (with "..", by an absolute path), to a
    # generated header of a layer above (by a macro), across areas (with "..", by an absolute path), into a link of
    # the include root and out by "..", in a header that only a layer above includes, to a file outside src/.
    plant_built src/content/Up.cpp '#include "../platform/Platform.h"' '#include EXAM_GENERATED'
    plant_built src/platform/Up.cpp "#include \"$scratch/src/forms/FormWindow.h\""
    plant_built src/study/Beside.cpp '#include "../quiz/QuizWindow.h"'
    plant src/study/Trainer.h '#pragma once'
    plant_built src/machine_exam/Absolute.cpp "#include \"$scratch/src/study/Trainer.h\""
    plant_built src/session/Up.cpp '#include "../shell/MainMenu.h"'
    plant src/shell/MainMenu.h '#pragma once'
    plant src/shell/PaperSetWindow.h '#pragma once'
    plant_built src/written_exam/Through.cpp '#include "session/../shell/PaperSetWindow.h"'
    plant src/forms/Up.h '#pragma once' '#include "../shell/MainMenu.h"'
    plant_built src/shell/UsesUp.cpp '#include "forms/Up.h"'
    plant tests/Helper.h '#pragma once'
    plant_built src/quiz/FromTests.cpp '#include "../../tests/Helper.h"'
    # toml++ reached outside the loaders: through a reader header, included directly, through a macro, through a
    # header of src/content that is no reader header; in a test, before any reader header.
    plant_built src/quiz/Parses.cpp '#include "content/QuizBankReader.h"'
    plant_built src/quiz/Quoted.cpp '#include "toml++/toml.h"'
    plant_built src/study/Macro.cpp '#define TOML_HEADER <toml++/toml.h>' '#include TOML_HEADER'
    plant_built src/shell/MacroReader.cpp '#define READER "content/PaperSetReader.h"' '#include READER'
    plant_built tests/Parses.cpp '#include <toml++/toml.h>'
    plant_built tests/Early.cpp '#include <toml++/toml.h>' '#include "content/TomlReader.h"'
    plant src/content/Syllabus.h '#pragma once' '#include <QtCore/qtcore-config.h>' '#include "content/TomlReader.h"'
    plant src/content/Record.h '#pragma once' '#include "content/Syllabus.h"'
    plant_built src/quiz/Review.cpp '#include "quiz/QuizGrids.h"' '#include "content/Record.h"'
    # A source that the build holds no facts of: its object is removed after the build.
    plant_built src/rules/Unbuilt.cpp ''
    plant src/shell/Named.cpp 'show("Form59");' 'show(QStringLiteral("Form%1").arg(15));'
    # Another window's control or the application's windows looked up, and the list of windows walked.
    plant src/machine_exam/Reads.cpp '' 'registry().get(WindowId::QuizReview)->findChild<QLabel*>(QStringLiteral("Text1"));'
    plant src/study/Peeks.cpp 'for (QWidget* widget : QApplication::topLevelWidgets())' \
        '    if (widget->objectName() == QStringLiteral("Fo") + QStringLiteral("rm4"))' \
        '        label = widget->findChildren<QLabel*>().value(2);' 'const auto controls = window->children();' \
        'QWidget* spot = window->centralWidget()->childAt(10, 10);' 'QWidget* next = spot->nextInFocusChain();' \
        'qt_qFindChild_helper(window, QStringLiteral("Label2"), QLabel::staticMetaObject, Qt::FindChildrenRecursively);' \
        'QWidget* focused = QApplication::focusWidget();'
    plant src/shell/Walk.cpp 'for (const WindowId window : WindowId::all())' '#define NAME(id, name) name,' \
        'const char* names[] = {EXAM_WINDOWS(NAME)};'
    # Qt in the core: Qt Core passes; a header of another module fails, however spelt (a macro among them), in a
    # source or in a header.
    plant src/rules/Shown.h '#pragma once' '#include <QtCore/qtcore-config.h>' '#include <QtGui/qtgui-config.h>' \
        '#define WIDGETS <QtWidgets/qwidget.h>' '#include WIDGETS'
    plant_built src/content/Shown.cpp '#include "content/Syllabus.h"' '#include <QtGui/QFont>'
    # A second statement of which set a window holds: by the windows' ids outside their registration.
    plant src/shell/SetTable.cpp 'WindowId windowOf(int set)' '{' '    const QList<WindowId> windows{' \
        '        WindowId::WrittenExamWindow1, WindowId::WrittenExamWindow1,' \
        '        WindowId::WrittenExamWindow2};' '    return windows.value(set - 1);' '}' \
        'const WindowId second = WindowId::WrittenExamWindow2;' \
        'const WindowId third = exam_windows::writtenExamWindows().at((set - 1) / 2);'
    plant src/written_exam/Copy.cpp 'if (set <= 2)' '    return WindowId::WrittenExamWindow1;' \
        'profile.twin = WindowId::WrittenExamWindow2;' \
        'WrittenExamProfile q(WindowId::WrittenExamWindow2, WindowId::WrittenExamWindow1);'
    write_project

    local expected found generator build object
    expected=$(printf '%s\n' 'src/content/Record.h → src/content/TomlReader.h' 'src/content/Shown.cpp → QtGui/QFont' \
        'src/content/Syllabus.h → src/content/TomlReader.h' 'src/content/Up.cpp → exam_settings.h' \
        'src/content/Up.cpp → src/platform/Platform.h' src/extra 'src/forms/Up.h → src/shell/MainMenu.h' \
        'src/machine_exam/Absolute.cpp → src/study/Trainer.h' src/machine_exam/Reads.cpp:2 \
        'src/platform/Up.cpp → src/forms/FormWindow.h' 'src/quiz/FromTests.cpp → tests/Helper.h' \
        'src/quiz/Parses.cpp → src/content/QuizBankReader.h' 'src/quiz/Quoted.cpp → toml++/toml.h' \
        'src/quiz/Review.cpp → src/content/TomlReader.h' 'src/rules/Shown.h → QtGui/qtgui-config.h' \
        'src/rules/Shown.h → QtWidgets/qwidget.h' src/rules/Unbuilt.cpp 'src/session/Up.cpp → src/shell/MainMenu.h' \
        src/shell/Named.cpp:1 src/shell/Named.cpp:2 'src/shell/MacroReader.cpp → src/content/PaperSetReader.h' \
        src/shell/SetTable.cpp:4 src/shell/SetTable.cpp:8 src/shell/SetTable.cpp:9 src/shell/Walk.cpp:1 \
        src/shell/Walk.cpp:3 'src/study/Beside.cpp → src/quiz/QuizWindow.h' 'src/study/Macro.cpp → toml++/toml.h' \
        src/study/Peeks.cpp:1 src/study/Peeks.cpp:{3..8} src/written_exam/Copy.cpp:2 src/written_exam/Copy.cpp:3 \
        src/written_exam/Copy.cpp:4 'src/written_exam/Through.cpp → src/shell/PaperSetWindow.h' \
        'tests/Early.cpp → toml++/toml.h' 'tests/Parses.cpp → toml++/toml.h' | LC_ALL=C sort)
    for generator in Ninja 'Unix Makefiles'; do
        build=$scratch/build-${generator// /-}
        if ! cmake -S "$scratch" -B "$build" -G "$generator" >"$scratch/log" 2>&1 ||
            ! cmake --build "$build" -j4 >>"$scratch/log" 2>&1; then
            cat "$scratch/log" >&2
            echo "self-test ($generator): the planted project does not build" >&2
            exit 1
        fi
        object=$(find "$build" -name 'Unbuilt.cpp.o')
        rm "$object"
        found=$( (check "$build") | sed 's/: .*//' | LC_ALL=C sort)
        if [ "$found" != "$expected" ]; then
            printf 'self-test (%s): expected the breaks\n%s\nfound\n' "$generator" "$expected" >&2
            (check "$build") >&2
            exit 1
        fi
    done
    echo "self-test: every planted break found, nothing else (built with Ninja and with Unix Makefiles)"
}

if [ "${1:-}" = --self-test ]; then
    self_test
    exit 0
fi
breaks=$(check "${1:-$(cd "$(dirname "$0")/.." && pwd)/build}")
if [ -n "$breaks" ]; then
    echo "$breaks" >&2
    exit 1
fi
