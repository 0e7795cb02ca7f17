#!/usr/bin/env bash
# Fails when the sources break a rule of docs/ARCHITECTURE.md, and names the file and line of each break.
# The build refuses an include written "layer/File.h" that runs up a layer or across areas where a source of
# the layer compiles it (each layer's include root holds only the folders it may see); this check refuses
# what the compiler lets pass (such an include in a header that only the layers above compile), and more:
#   - an include of src/ that, resolved as the compiler resolves it (beside the including file first for
#     quotes, then from src/, ".." taken), reaches a layer above its own or another folder of its own line
#     (another area) in the order of src/layers.txt, which the build reads too;
#   - an include of src/ written relative to the including file or with "..": includes are "layer/File.h";
#   - in the core (the layers of kind core), an include of a header of a Qt module other than Qt Core, however
#     spelt (<QWidget>, <qwidget.h>, <QtWidgets>, <QtWidgets/QMessageBox>, <QtGui/QColor>, <QColor>): the core
#     has no widget or GUI code;
#   - toml++ included anywhere but in the loaders' reader headers of src/content;
#   - a header of src/ other than a reader header, or a source of src/ outside src/content, whose include
#     closure (its own includes among them) holds a reader header or toml++: toml++ is reachable only from
#     the loaders' sources;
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
#   - a folder of src/ that stands in no layer, a line of src/layers.txt that is no layer.
# Usage: check-layers.sh [tree]       checks the tree (default: this checkout)
#        check-layers.sh --self-test  plants one break of each rule in a scratch tree and expects each found
set -euo pipefail

readers=(TomlReader.h StudyBank.h PaperSetReader.h QuizBankReader.h ExerciseKeyReader.h)
# The list of windows, and the table that says which written exam window holds which paper set.
window_list=src/rules/WindowIds.h
set_table=src/rules/ExamWindows.cpp

# The layers as src/layers.txt states them (read from the checked tree): the rank of each folder of src/ and of
# each generated header (its line, counted from 0 at the bottom), the generated headers and the folders of the
# core. What stands above every layer, such as main.cpp, has no rank.
declare -A rank generated core

read_layers() {
    local number=0 line=0 text kind word
    local -a words
    rank=()
    generated=()
    core=()
    if [ ! -f src/layers.txt ]; then
        messages+=("src/layers.txt: missing; it states the order of the layers")
        return
    fi
    while IFS= read -r text || [ -n "$text" ]; do
        line=$((line + 1))
        [[ $text =~ ^[[:space:]]*(#|$) ]] && continue
        read -r -a words <<<"$text"
        kind=${words[0]}
        if [[ ! $kind =~ ^(core|widgets)$ ]] || [ ${#words[@]} -lt 2 ]; then
            messages+=("src/layers.txt:$line: a layer is its kind (core or widgets), then its folders")
            continue
        fi
        for word in "${words[@]:1}"; do
            rank[$word]=$number
            if [[ $word == *.h ]]; then
                generated[$word]=1
            elif [ "$kind" = core ]; then
                core[$word]=1
            fi
        done
        number=$((number + 1))
    done <src/layers.txt
}

# The headers of the Qt modules other than Qt Core, each with its module: every file of the installed Qt's module
# folders (the build gives the folder as EXAM_QT_HEADERS; else qtpaths6 or qmake6 tells it), but the names that
# Qt Core has too. Where no Qt is found, a fixed list stands in: the GUI modules and their common classes.
declare -A qt_module_of
gui_modules=(QtGui QtWidgets QtSvg QtSvgWidgets QtOpenGL QtOpenGLWidgets QtPrintSupport)
gui_classes=(QAbstractButton QAbstractItemView QAction QApplication QBitmap QBrush QButtonGroup QCheckBox QClipboard
    QColor QComboBox QCursor QDesktopServices QDialog QDoubleValidator QFileDialog QFont QFontDatabase QFontInfo
    QFontMetrics QFrame QGridLayout QGroupBox QGuiApplication QHBoxLayout QIcon QImage QInputDialog QIntValidator
    QKeyEvent QKeySequence QLabel QLayout QLineEdit QListWidget QMainWindow QMenu QMenuBar QMessageBox QMouseEvent
    QMovie QPaintEvent QPainter QPalette QPen QPicture QPixmap QPlainTextEdit QPrinter QPushButton QRadioButton
    QRegularExpressionValidator QScreen QScrollArea QScrollBar QShortcut QSpinBox QStyle QSvgRenderer QSvgWidget
    QTabWidget QTableWidget QTextCursor QTextDocument QTextEdit QToolButton QTransform QValidator QVBoxLayout QWidget
    QWindow)

find_qt_headers() {
    local folder
    for folder in "${EXAM_QT_HEADERS:-}" "$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null)" \
        "$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null)"; do
        if [ -n "$folder" ] && [ -d "$folder/QtCore" ]; then
            echo "$folder"
            return
        fi
    done
}

# Fills qt_module_of from the Qt header folder $1, or from the fixed list when $1 is empty.
load_qt_headers() {
    local folder=$1 path name module class
    local -A in_core=()
    qt_module_of=()
    if [ -z "$folder" ]; then
        for module in "${gui_modules[@]}"; do
            qt_module_of[$module]=$module
        done
        for class in "${gui_classes[@]}"; do
            qt_module_of[$class]="a GUI module"
            name=${class,,}
            qt_module_of[$name.h]="a GUI module"
        done
        return
    fi
    for path in "$folder"/QtCore/*; do
        in_core[${path##*/}]=1
    done
    while IFS= read -r path; do
        name=${path##*/}
        module=${path%/*}
        module=${module##*/}
        [ "$module" = QtCore ] || [ -n "${in_core[$name]:-}" ] || qt_module_of[$name]=$module
    done < <(find "$folder"/Qt* -mindepth 1 -maxdepth 1 -type f 2>/dev/null)
}

# Sets `module` to the Qt module other than Qt Core whose header an include names: a path in a module's folder
# ("QtWidgets/QMessageBox"), or the name of a header of one ("QWidget", "qwidget.h", "QtWidgets"); empty for
# anything else.
module_of_header() {
    local first=${1%%/*}
    module=""
    if [[ $1 == */* ]]; then
        [[ $first =~ ^Qt[A-Za-z0-9]+$ ]] && [ "$first" != QtCore ] && module=$first
    else
        module=${qt_module_of[$1]:-}
    fi
    return 0
}

# The core (the layers of kind core) includes of Qt nothing but Qt Core: no widget or GUI header, however spelt.
check_core_headers() {
    local folder file number line target module
    local include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]+)[">]'
    for folder in "${!core[@]}"; do
        [ -d "src/$folder" ] || continue
        while IFS=: read -r file number line; do
            [[ $line =~ $include ]] || continue
            target=${BASH_REMATCH[1]}
            module_of_header "$target"
            [ -z "$module" ] ||
                messages+=("$file:$number: the core includes $target, a header of $module; the core uses Qt Core only")
        done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' "src/$folder" || true)
    done
}

is_reader() {
    local name
    for name in "${readers[@]}"; do
        [ "$1" = "$name" ] && return 0
    done
    return 1
}

# A reader header: one of the list, in src/content.
is_reader_path() {
    [ "${1%/*}" = src/content ] && is_reader "${1##*/}"
}

is_toml() {
    [[ $1 =~ (^|/)toml\+\+/ ]]
}

# Sets `resolved` to the path (from the tree's top, "." and ".." taken) that $1 names.
normalise() {
    local part
    local -a parts=() kept=()
    IFS=/ read -r -a parts <<<"$1"
    for part in "${parts[@]}"; do
        case $part in
        '' | .) ;;
        ..) [ ${#kept[@]} -gt 0 ] && unset 'kept[${#kept[@]}-1]' ;;
        *) kept+=("$part") ;;
        esac
    done
    local IFS=/
    resolved="${kept[*]}"
}

# Sets `folder` to the folder of src/ that a path of src/ lies in ("main.cpp" for src/main.cpp).
folder_of() {
    folder=${1#src/}
    folder=${folder%%/*}
}

# Blanks of a statement of several lines, whose lines are joined by \x01.
s=$'[[:space:]\001]'

# What the includes of a check found: the project headers each file includes ("line:path ..."), the line of
# its include of toml++, and how it reaches toml++ (see reaches_toml).
declare -A edges toml_line reach reach_entry visiting
messages=()

# Records every include of the files of src/ and checks the rules that one include can break.
scan_includes() {
    local file number line quote target own own_rank beside folder target_rank shown from_root
    local include='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
    while IFS=: read -r file number line; do
        [[ $line =~ $include ]] || continue
        quote=${BASH_REMATCH[1]}
        target=${BASH_REMATCH[2]}
        if is_toml "$target"; then
            if ! is_reader_path "$file"; then
                messages+=("$file:$number: toml++ is included outside the loaders' reader headers of src/content")
            fi
            [ -n "${toml_line[$file]:-}" ] || toml_line[$file]=$number
            continue
        fi
        [ "${file%%/*}" = src ] || continue
        # As the compiler looks: beside the including file first (for quotes), then in the include root,
        # whose links lead into src/.
        beside=""
        normalise "src/$target"
        from_root=$resolved
        if [ "$quote" = '"' ] && [ -e "${file%/*}/$target" ]; then
            normalise "${file%/*}/$target"
            [ "$resolved" = "$from_root" ] || beside=yes
        fi
        [ "${resolved%%/*}" = src ] || resolved=""
        [ -n "$resolved" ] && edges[$file]+="$number:$resolved "
        folder_of "$file"
        own=$folder
        own_rank=${rank[$own]:-}
        folder=""
        [ -n "$resolved" ] && folder_of "$resolved"
        target_rank=${rank[$folder]:-}
        shown=$target
        [ "src/$target" = "$resolved" ] || shown="$target (that is, ${resolved:-a file outside src/})"
        if [ -n "$own_rank" ] && [ -n "$target_rank" ] && [ "$target_rank" -gt "$own_rank" ]; then
            messages+=("$file:$number: $own includes $shown, a layer above it")
        elif [ -n "$own_rank" ] && [ "$own_rank" = "$target_rank" ] && [ "$folder" != "$own" ] &&
            [ -z "${generated[$folder]:-}" ]; then
            messages+=("$file:$number: the area $own includes $shown of the area $folder")
        elif [ -n "$beside" ] || [[ $target =~ (^|/)\.\.(/|$) ]]; then
            messages+=("$file:$number: $shown is written relative to this file or with \"..\"; write it as layer/File.h")
        fi
    done < <(grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' src tests tools bench \
        2>/dev/null || true)
}

# Sets `chain` to how the file reaches toml++: through the includes that lead to a reader header
# ("content/X.h → content/TomlReader.h") or to an include of toml++ ("toml++" alone when the file includes
# it itself), empty when it reaches neither; `entry` to the line of the include that leads there.
reaches_toml() {
    local file=$1 edge dep number
    chain=""
    entry=""
    if [ -n "${reach[$file]+set}" ]; then
        chain=${reach[$file]}
        entry=${reach_entry[$file]}
        return
    fi
    if [ -n "${toml_line[$file]:-}" ]; then
        chain="toml++"
        entry=${toml_line[$file]}
    else
        visiting[$file]=1
        for edge in ${edges[$file]:-}; do
            number=${edge%%:*}
            dep=${edge#*:}
            [ -n "${visiting[$dep]:-}" ] && continue
            if is_reader_path "$dep"; then
                chain=${dep#src/}
            else
                reaches_toml "$dep"
                [ -z "$chain" ] || chain="${dep#src/} → $chain"
            fi
            if [ -n "$chain" ]; then
                entry=$number
                break
            fi
        done
        unset 'visiting[$file]'
    fi
    reach[$file]=$chain
    reach_entry[$file]=$entry
}

check_toml_closure() {
    local file folder
    while IFS= read -r file; do
        is_reader_path "$file" && continue
        folder_of "$file"
        [[ $file == *.cpp ]] && [ "$folder" = content ] && continue
        reaches_toml "$file"
        # A direct include of toml++ has its own message.
        [ -n "$chain" ] && [ "$chain" != "toml++" ] || continue
        messages+=("$file:$entry: reaches toml++ through $chain, which only the loaders of src/content may")
    done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
}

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

# Prints every break of the tree, one a line, by file and line.
check() {
    cd "$1"
    local folder
    messages=()
    edges=()
    toml_line=()
    reach=()
    reach_entry=()
    read_layers
    for folder in src/*/; do
        folder=${folder%/}
        [ -n "${rank[${folder#src/}]:-}" ] || messages+=("$folder: a folder that stands in no layer; give it its place in src/layers.txt")
    done
    scan_includes
    check_core_headers
    check_toml_closure
    check_window_names
    check_window_list
    check_control_lookups
    read_owners
    check_set_table
    check_exam_window_list
    [ ${#messages[@]} -eq 0 ] || printf '%s\n' "${messages[@]}" | LC_ALL=C sort -t: -k1,1 -k2,2n -s
}

# Writes a file of the scratch tree: the path, then its lines.
plant() {
    local path=$1
    shift
    mkdir -p "$scratch/${path%/*}"
    printf '%s\n' "$@" >"$scratch/$path"
}

self_test() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # The layers' folders come with the files planted in them; this one stands in no layer, and the order has a
    # line that is no layer.
    plant src/layers.txt '# the layers' 'core content' 'core rules' 'widgets platform exam_settings.h' '' 'widgets forms' \
        'widgets session' 'widgets written_exam machine_exam study quiz' 'widgets shell' 'shell'
    mkdir -p "$scratch/src/extra"
    # What the rules allow: down the layers, within an area, a layer's own generated header, the reader
    # headers in src/content, a window name in the list of windows and in a comment, the list walked by itself and
    # by the tests, a window shown by another area and told through its class's operation, a set table window where
    # its area registers it, the lookups of the window framework.
    plant "$window_list" '#pragma once' '#define EXAM_WINDOWS(WINDOW) \' '    WINDOW(MainMenu, "Form59") \' \
        '    WINDOW(QuizReview, "Form3") \' '    WINDOW(QuizWindowA, "Form4") \' '    WINDOW(QuizWindowB, "Form29") \' \
        '    WINDOW(Prompt, "Form19") \' '    WINDOW(WrittenExamWindow1, "Form20") \' \
        '    WINDOW(WrittenExamWindow2, "Form21")' 'class WindowId {' '    static const QList<WindowId>& all();' '};'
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
    plant src/rules/Tree.h 'std::vector<Node> children;' 'node.children.size();'
    plant tests/Walks.cpp 'for (const WindowId window : WindowId::all())' \
        '    run.registry.get(window)->findChild<QLabel*>(QStringLiteral("Label1"));'
    plant src/quiz/QuizGrids.h '#pragma once'
    plant src/quiz/Own.cpp '#include "quiz/QuizGrids.h"' '#include "session/ExamClock.h"' \
        'setTextOf(control(QStringLiteral("Text1")), text);'
    plant src/forms/Down.cpp '#include "content/ChapterTable.h"' '#include "platform/Platform.h"' \
        '#include "exam_settings.h"' '#include <QWidget>' '#include <QtGui/QColor>'
    plant src/platform/Settings.cpp '#include "exam_settings.h"'
    plant src/content/TomlReader.h '#pragma once' '#include <toml++/toml.h>'
    plant src/content/Loader.cpp '#include "content/TomlReader.h"'
    plant src/session/SharedWindows.cpp '// "Form59" in a comment is no use of the name, nor findChild here' \
        'registry.get<PromptWindow>(WindowId::Prompt)->setMessage(text);' 'registry.show(WindowId::MainMenu);'
    plant src/machine_exam/Shows.cpp 'registry().show(WindowId::QuizReview);' 'QStringLiteral("FormWindow");'
    plant tests/Named.cpp 'show("Form59");' '#include "content/TomlReader.h"'
    # One break of each rule.
    plant src/content/Up.cpp '#include "platform/Platform.h"' '#include "exam_settings.h"'
    plant src/platform/Up.cpp '#include "forms/FormWindow.h"'
    plant src/study/Beside.cpp '#include <quiz/QuizWindow.h>'
    plant src/session/Up.cpp '#include "../shell/MainMenu.h"'
    plant src/shell/MainMenu.h '#pragma once'
    plant src/written_exam/Through.cpp '#include "session/../shell/PaperSetWindow.h"'
    plant src/quiz/Relative.cpp '#include "QuizGrids.h"'
    plant src/quiz/Parses.cpp '#include "content/QuizBankReader.h"'
    plant src/quiz/Quoted.cpp '#include "toml++/toml.h"'
    plant tests/Parses.cpp '#include <toml++/toml.h>'
    plant src/content/Syllabus.h '#pragma once' '#include <QString>' '#include "content/TomlReader.h"'
    plant src/content/Record.h '#pragma once' '#include "content/Syllabus.h"'
    plant src/quiz/Review.cpp '#include "quiz/QuizGrids.h"' '#include "content/Record.h"'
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
    # Qt in the core: Qt Core's headers pass, however spelt; a header of another module fails, however spelt.
    plant src/rules/Shown.h '#pragma once' '#include <QString>' '#include <QtCore/QList>' '#include <qglobal.h>' \
        '#include <QtGlobal>' '#include <QWidget>' '#include <QtWidgets/QMessageBox>' '#include <QtWidgets>' \
        '#include <QtGui/QColor>' '#include <QColor>' '#include <QtSvg/QSvgRenderer>' '#include "QtWidgets/QLabel"' \
        '#include <qwidget.h>' '  #  include <QtGui>' '#include <QtNetwork/QTcpSocket>'
    plant src/content/Shown.cpp '#include "content/Syllabus.h"' '#include <QFont>'
    # A second statement of which set a window holds: by the windows' ids outside their registration.
    plant src/shell/SetTable.cpp 'WindowId windowOf(int set)' '{' '    const QList<WindowId> windows{' \
        '        WindowId::WrittenExamWindow1, WindowId::WrittenExamWindow1,' \
        '        WindowId::WrittenExamWindow2};' '    return windows.value(set - 1);' '}' \
        'const WindowId second = WindowId::WrittenExamWindow2;' \
        'const WindowId third = exam_windows::writtenExamWindows().at((set - 1) / 2);'
    plant src/written_exam/Copy.cpp 'if (set <= 2)' '    return WindowId::WrittenExamWindow1;' \
        'profile.twin = WindowId::WrittenExamWindow2;' \
        'WrittenExamProfile q(WindowId::WrittenExamWindow2, WindowId::WrittenExamWindow1);'

    local expected found headers qt
    expected=$(printf '%s\n' src/content/Record.h:2 src/content/Shown.cpp:2 \
        src/content/Syllabus.h:3 src/content/Up.cpp:1 src/content/Up.cpp:2 src/extra src/layers.txt:10 \
        src/machine_exam/Reads.cpp:2 src/platform/Up.cpp:1 src/quiz/Parses.cpp:1 src/quiz/Quoted.cpp:1 \
        src/quiz/Relative.cpp:1 src/quiz/Review.cpp:2 src/rules/Shown.h:{6..15} \
        src/session/Up.cpp:1 src/shell/Named.cpp:1 src/shell/Named.cpp:2 src/shell/SetTable.cpp:4 \
        src/shell/SetTable.cpp:8 src/shell/SetTable.cpp:9 src/shell/Walk.cpp:1 src/shell/Walk.cpp:3 src/study/Beside.cpp:1 \
        src/study/Peeks.cpp:1 src/study/Peeks.cpp:{3..8} src/written_exam/Copy.cpp:2 \
        src/written_exam/Copy.cpp:3 src/written_exam/Copy.cpp:4 src/written_exam/Through.cpp:1 tests/Parses.cpp:1)
    # With the installed Qt's headers where there are, and with the fixed list that stands in for them.
    qt=$(find_qt_headers)
    for headers in ${qt:+"$qt"} ""; do
        load_qt_headers "$headers"
        found=$( (check "$scratch") | sed 's/: .*//')
        if [ "$found" != "$expected" ]; then
            printf 'self-test (Qt headers: %s): expected the breaks\n%s\nfound\n' "${headers:-the fixed list}" \
                "$expected" >&2
            (check "$scratch") >&2
            exit 1
        fi
    done
    echo "self-test: every planted break found, nothing else (Qt headers: ${qt:+$qt and }the fixed list)"
}

if [ "${1:-}" = --self-test ]; then
    self_test
    exit 0
fi
load_qt_headers "$(find_qt_headers)"
breaks=$(check "${1:-$(cd "$(dirname "$0")/.." && pwd)}")
if [ -n "$breaks" ]; then
    echo "$breaks" >&2
    exit 1
fi
