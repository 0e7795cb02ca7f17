#include "c_reader/PaperProgram.h"

#include "c_reader/BlankMarker.h"
#include "c_reader/CChecks.h"
#include "c_reader/DrawnCases.h"
#include "c_reader/MarkedText.h"
#include "content/PaperSet.h"

#include <QRegularExpression>

namespace paper_program {

using paper_scoring::blankMarker;

namespace {

const QString CrLf = QStringLiteral("\r\n");
// The sign a listing shows in place of code it leaves out ("    ┇").
const QChar OmittedCode(0x2507);

QString lf(QString text)
{
    return text.replace(CrLf, QStringLiteral("\n"));
}

// The program as the bank writes it, before its blanks are filled: the listing's lines, its omitted code, the
// main function around statements, the driver. Nothing when the marks do not fit the text.
std::optional<QString> programText(const QString& text, const PaperProgramMarks& marks)
{
    const QStringList lines = text.split(CrLf);
    int first = 1;
    int last = int(lines.size()) - 1;
    if (marks.driverAlone) {
        last = 0;
    } else if (marks.lastLine > 0) {
        if (marks.firstLine < 1 || marks.lastLine > lines.size())
            return std::nullopt;
        first = marks.firstLine - 1;
        last = marks.lastLine - 1;
    } else if (last > first && asksQuestion(lines[last])) {
        --last;
    }
    // A question of words alone: its driver is the whole program.
    if (last < first && !marks.driver.isEmpty())
        last = first - 1;
    else if (last < first)
        return std::nullopt;
    QString listing = lines.mid(first, last - first + 1).join(QLatin1Char('\n'));
    if (listing.count(OmittedCode) != marks.omitted.size())
        return std::nullopt;
    for (const QString& code : marks.omitted)
        listing.replace(listing.indexOf(OmittedCode), 1, lf(code));
    if (marks.statements)
        listing = QStringLiteral("main()\n{\n") + listing + QStringLiteral("\n}");
    if (!marks.driver.isEmpty())
        listing += QLatin1Char('\n') + lf(marks.driver);
    return listing;
}

// The program with each old text, standing once in it, replaced by its new text; nothing when one stands
// elsewhere than once or two overlap.
std::optional<QString> replaced(const QString& program, const QList<QPair<QString, QString>>& changes)
{
    QList<std::pair<qsizetype, int>> places;  // (position, change)
    for (int i = 0; i < changes.size(); ++i) {
        const QString old = lf(changes[i].first);
        if (old.isEmpty() || program.count(old) != 1)
            return std::nullopt;
        places.append({program.indexOf(old), i});
    }
    std::sort(places.begin(), places.end());
    QString result;
    qsizetype from = 0;
    for (const auto& [position, change] : places) {
        if (position < from)
            return std::nullopt;
        result += program.mid(from, position - from) + lf(changes[change].second);
        from = position + lf(changes[change].first).size();
    }
    return result + program.mid(from);
}

QString firstAlternative(const QString& answer)
{
    return answer.section(QStringLiteral("或"), 0, 0).trimmed();
}

// The program with blank `blank` filled by the text and every other blank of the question by its key; nothing
// when the blank is not in it, or a marker of a blank that the question does not own is.
std::optional<QString> filled(const QString& program, const PaperSet& set, const QList<int>& blanks, int blank,
                              const QString& text)
{
    QString source = program;
    bool found = false;
    QRegularExpressionMatch match;
    while ((match = blankMarker().match(source)).hasMatch()) {
        const int j = match.captured(1).toInt();
        if (!blanks.contains(j))
            return std::nullopt;
        found = found || j == blank;
        source.replace(match.capturedStart(), match.capturedLength(),
                       j == blank ? text : firstAlternative(set.answerKey(PaperSet::ChoiceCount + j)));
    }
    if (!found)
        return std::nullopt;
    return source;
}

// The input as the program reads it: LF line ends and a final line feed.
QByteArray inputOf(const std::optional<QString>& input)
{
    return input ? (lf(*input) + QLatin1Char('\n')).toUtf8() : QByteArray();
}

// A file's content: its text, or its lines of the question's text (a header the listing includes).
QByteArray contentOf(const PaperProgramFile& file, const QString& questionText)
{
    if (file.lastLine <= 0)
        return lf(file.text).toUtf8();
    const QStringList lines = questionText.split(CrLf);
    return lf(asciiQuotes(lines.mid(file.firstLine - 1, file.lastLine - file.firstLine + 1).join(CrLf)) + CrLf)
        .toUtf8();
}

void putFiles(Files& files, const QList<PaperProgramFile>& marks, const QString& questionText)
{
    for (const PaperProgramFile& file : marks) {
        files.removeIf([&](const auto& own) { return own.first == file.name; });
        files << qMakePair(file.name, contentOf(file, questionText));
    }
}

// The program's text with its strings, character constants and comments blanked out (the same length), so that a
// brace or a name inside one is not taken for code.
QString codeOnly(const QString& program)
{
    QString code = program;
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            while (j < code.size() && code[j] != c && code[j] != QLatin1Char('\n'))
                j += code[j] == QLatin1Char('\\') ? 2 : 1;
            for (qsizetype k = i + 1; k < std::min(j, code.size()); ++k)
                code[k] = QLatin1Char(' ');
            i = j + 1;
        } else if (code.mid(i, 2) == QStringLiteral("/*")) {
            const qsizetype end = code.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype to = end < 0 ? code.size() : end + 2;
            for (qsizetype k = i; k < to; ++k)
                code[k] = QLatin1Char(' ');
            i = to;
        } else if (code.mid(i, 2) == QStringLiteral("//")) {
            while (i < code.size() && code[i] != QLatin1Char('\n'))
                code[i++] = QLatin1Char(' ');
        } else {
            ++i;
        }
    }
    return code;
}

// Where statements run last in main: before the return statement that ends its body, else before its closing
// brace; -1 when there is no main function.
qsizetype mainsEnd(const QString& program)
{
    const QString code = codeOnly(program);
    static const QRegularExpression mainHead(QStringLiteral("\\bmain\\s*\\("));
    for (const QRegularExpressionMatch& head : mainHead.globalMatch(code)) {
        // Its parameters' closing bracket; a declaration of main ends there with ; or ,.
        qsizetype close = head.capturedEnd();
        for (int brackets = 1; close < code.size() && brackets > 0; ++close)
            brackets += code[close] == QLatin1Char('(') ? 1 : code[close] == QLatin1Char(')') ? -1 : 0;
        qsizetype after = close;
        while (after < code.size() && code[after].isSpace())
            ++after;
        if (after >= code.size() || code[after] == QLatin1Char(';') || code[after] == QLatin1Char(','))
            continue;
        const qsizetype open = code.indexOf(QLatin1Char('{'), close);
        if (open < 0)
            return -1;
        int depth = 0;
        for (qsizetype i = open; i < code.size(); ++i) {
            if (code[i] == QLatin1Char('{'))
                ++depth;
            else if (code[i] == QLatin1Char('}') && --depth == 0) {
                // The last statement of the body: after the last ; or brace before the closing one.
                qsizetype last = i - 1;
                while (last > open && code[last].isSpace())
                    --last;
                if (code[last] != QLatin1Char(';'))
                    return i;
                qsizetype start = last - 1;
                while (start > open && code[start] != QLatin1Char(';') && code[start] != QLatin1Char('{') &&
                       code[start] != QLatin1Char('}'))
                    --start;
                static const QRegularExpression returnStatement(QStringLiteral("^\\s*return\\b"));
                const QRegularExpressionMatch statement = returnStatement.match(code.mid(start + 1, last - start));
                return statement.hasMatch() ? start + 1 + statement.capturedEnd() - 6 : i;
            }
        }
        return -1;
    }
    return -1;
}

std::optional<QString> printed(const std::optional<QString>& expected)
{
    if (!expected)
        return std::nullopt;
    QString text = lf(asciiQuotes(*expected));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

}  // namespace

QString asciiQuotes(QString text)
{
    for (const char16_t mark : {u'\u201C', u'\u201D', u'\u2033', u'\u3003'})
        text.replace(QChar(mark), QLatin1Char('"'));
    for (const char16_t mark : {u'\u2018', u'\u2019', u'\u2032', u'\u2035'})
        text.replace(QChar(mark), QLatin1Char('\''));
    return text;
}

bool asksQuestion(QString line)
{
    static const QRegularExpression code(QStringLiteral("“[^”]*”|″[^″]*″|〃[^〃]*〃|\"[^\"]*\"|/\\*.*?\\*/"));
    line.remove(blankMarker()).remove(code);
    for (const QChar c : std::as_const(line)) {
        if (c.unicode() >= 0x2E80)
            return true;
    }
    return false;
}

QList<Program> programsOf(const PaperSet& set, int item, const QString& form)
{
    const int blank = item - PaperSet::ChoiceCount;
    const int k = set.questionOf(blank);
    if (k == 0)
        return {};
    const PaperBlankQuestion& question = set.blankQuestions[k - 1];
    const PaperProgramMarks& marks = question.program;
    if (marks.check != QStringLiteral("fill"))
        return {};
    const auto text = programText(question.blankQuestionText, marks);
    if (!text)
        return {};
    // The form's own operations that C may leave undefined are checked as it runs (CChecks.h); the checks stand at
    // the program's head.
    const auto checked = canonical_c::checkedIn(paper_scoring::placeOf(set, item), paper_scoring::markedForms(form));
    const QString inBlank = QLatin1Char(' ') + (checked ? checked->text : form) + QLatin1Char(' ');
    const QString checks = checked ? checked->checks : QString();
    // The program as the bank writes it, changed by a data set's or a case's replacements, with what it shows of
    // what the blanks leave behind, and the form and the keys in the blanks.
    const auto sourceOf = [&](const QList<QPair<QString, QString>>& changes) -> std::optional<QString> {
        auto changed = replaced(*text, changes);
        if (changed && marks.leaves)
            changed = withLeaves(*changed, *marks.leaves);
        return changed ? filled(*changed, set, question.blanks, blank, inBlank) : std::nullopt;
    };

    Program own;
    const auto source = sourceOf({});
    if (!source)
        return {};
    own.source = checks + compilable(*source);
    putFiles(own.files, marks.files, question.blankQuestionText);
    own.input = inputOf(marks.input);
    own.arguments = marks.arguments;
    own.outputFile = marks.outputFile;
    own.expectedOutput = printed(marks.expectedOutput);
    QList<Program> programs{own};
    for (const PaperDataSet& data : marks.dataSets) {
        Program program = own;
        const auto changedSource = sourceOf(data.replace);
        if (!changedSource)
            return {};
        program.source = checks + compilable(*changedSource);
        putFiles(program.files, data.files, question.blankQuestionText);
        if (data.input)
            program.input = inputOf(data.input);
        if (data.arguments)
            program.arguments = *data.arguments;
        program.expectedOutput = printed(data.expectedOutput);
        programs << program;
    }
    if (!marks.cases)
        return programs;
    // The drawn cases: those that leave the program as it is run it again, the others the program they make.
    QList<QList<QPair<QString, QString>>> changes{{}};
    QList<Program> drawn{own};
    drawn[0].moreRuns.clear();
    for (const drawn_cases::Case& one : drawn_cases::draw(*marks.cases, drawn_cases::seedOf(set, k))) {
        Run run{own.input, own.arguments, own.files};
        if (one.input)
            run.input = inputOf(one.input);
        if (one.arguments)
            run.arguments = *one.arguments;
        putFiles(run.files, one.files, question.blankQuestionText);
        qsizetype at = changes.indexOf(one.replace);
        if (at < 0) {
            const auto changedSource = sourceOf(one.replace);
            if (!changedSource)
                return {};
            Program program;
            program.source = checks + compilable(*changedSource);
            program.outputFile = own.outputFile;
            program.input = run.input;
            program.arguments = run.arguments;
            program.files = run.files;
            changes << one.replace;
            drawn << program;
            continue;
        }
        if (drawn[at].moreRuns.contains(run) || (run == Run{drawn[at].input, drawn[at].arguments, drawn[at].files}))
            continue;
        drawn[at].moreRuns << run;
    }
    programs[0].moreRuns = drawn[0].moreRuns;
    return programs + drawn.mid(1);
}

std::optional<QString> withLeaves(const QString& program, const PaperLeaves& leaves)
{
    auto changed = replaced(program, leaves.replace);
    if (!changed || leaves.atEnd.isEmpty())
        return changed;
    const qsizetype end = mainsEnd(*changed);
    if (end < 0)
        return std::nullopt;
    return changed->insert(end, QStringLiteral("{ ") + lf(leaves.atEnd) + QStringLiteral(" }\n"));
}

QString keyForm(const PaperSet& set, int item)
{
    return firstAlternative(set.answerKey(item));
}

QString compilable(const QString& listing)
{
    struct Header {
        const char* name;
        const char* functions;  // a call of one of them needs the header; nullptr: always
    };
    static const Header headers[] = {
        {"stdio.h", nullptr},
        {"stdlib.h", "malloc|calloc|realloc|free|exit|abs|labs|atoi|atol|atof|rand|srand|qsort"},
        {"string.h", "strlen|strcpy|strncpy|strcat|strncat|strcmp|strncmp|strchr|strrchr|strstr|memset|memcpy|"
                     "memmove|memcmp"},
        {"math.h", "sqrt|pow|fabs|sin|cos|tan|exp|log|log10|floor|ceil|fmod"},
        {"ctype.h", "isalpha|isdigit|isalnum|isspace|isupper|islower|ispunct|toupper|tolower"},
    };
    // A few listings print a comparison with the full-width signs; they are read as < and >.
    QString source =
        asciiQuotes(listing).replace(QChar(0xFF1C), QLatin1Char('<')).replace(QChar(0xFF1E), QLatin1Char('>'));
    // Ideographic spaces indent a few display lines; the compiler takes blanks only.
    static const QRegularExpression ideographicIndent(QStringLiteral("^([ \u3000]*)\u3000"),
                                                      QRegularExpression::MultilineOption);
    QRegularExpressionMatch indent;
    while ((indent = ideographicIndent.match(source)).hasMatch())
        source.replace(indent.capturedEnd() - 1, 1, QStringLiteral("  "));
    QString includes;
    for (const Header& header : headers) {
        const QString name = QString::fromLatin1(header.name);
        const QRegularExpression included(
            QStringLiteral("#\\s*include\\s*[<\"]%1[>\"]").arg(QRegularExpression::escape(name)));
        if (source.contains(included))
            continue;
        if (header.functions && !source.contains(QRegularExpression(
                                    QStringLiteral("\\b(%1)\\s*\\(").arg(QString::fromLatin1(header.functions)))))
            continue;
        includes += QStringLiteral("#include <%1>\n").arg(name);
    }
    return includes + source + QLatin1Char('\n');
}

}  // namespace paper_program
