/*
 * Examines and rewrites C sources as plain text and lists what a compiled object leaves undefined,
 * without running any of it. A source is first joined over its line splices, with a record of
 * where its characters stood; the refusals scan that joined text directly, while the two rewriters
 * cut it into coarse tokens and count brackets to find function bodies. Positions found in the
 * joined text must go through that record before anything is inserted into the original. The
 * object reader stands apart: it checks offsets against the file's size before it copies ELF
 * structures out of it.
 */
#include "Source.h"

#include <QFile>
#include <QSet>

#include <cstring>
#include <elf.h>

namespace source {

namespace {

bool identifierStart(char c)
{
    // Plain ASCII ranges rather than isalpha, so neither the locale nor a negative char from a
    // UTF-8 byte affects the result.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool identifierPart(char c)
{
    return identifierStart(c) || (c >= '0' && c <= '9');
}

// The text with every line splice (a backslash before the line's end) taken out, and the line of each character
// and its place in the text.
QByteArray spliced(const QByteArray& text, QList<int>* lines, QList<qsizetype>* places = nullptr)
{
    // The output, `lines` and `places` grow together, so one index serves all three. For a,
    // backslash, line end, b, the output is "ab", the lines are 1 and 2 and the places 0 and 3.
    QByteArray out;
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            ++i;
            // A CR LF pair after the backslash is one line end; were the LF left over, it would
            // count as a second line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++line;
            continue;
        }
        out += text[i];
        lines->append(line);
        if (places)
            places->append(i);
        // Counted after the append, so a line end belongs to the line that it closes.
        if (text[i] == '\n')
            ++line;
    }
    return out;
}

// A token of a spliced text, as far as the shape of its functions goes: a name, one character of punctuation, or
// anything else (a number, a string or character constant, another operator) as "".
struct Token {
    // An index into the spliced text; `places` turns it into one of the original.
    qsizetype at = 0;
    QByteArray text;
};

// Steps `i` over what stands at it as blank: a line's end (after which a line starts), a blank character or a
// comment. False, `i` unmoved, where something else stands there.
bool skipBlank(const QByteArray& text, qsizetype& i, bool& lineStart)
{
    // The caller makes sure that `i` is inside the text. A comment leaves `lineStart` as it was,
    // so a directive that follows a comment at the start of its line is still seen as one.
    const char c = text[i];
    if (c == '\n') {
        lineStart = true;
        ++i;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
        // Stops on the line end without taking it, so that the next call sets `lineStart`.
        while (i < text.size() && text[i] != '\n')
            ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
        const qsizetype end = text.indexOf("*/", i + 2);
        // A comment that is never closed takes the rest of the text.
        i = end < 0 ? text.size() : end + 2;
    } else {
        return false;
    }
    return true;
}

// The tokens of a spliced text outside comments and preprocessing directives.
QList<Token> tokensOf(const QByteArray& text)
{
    QList<Token> tokens;
    bool lineStart = true;
    for (qsizetype i = 0; i < text.size();) {
        if (skipBlank(text, i, lineStart))
            continue;
        const char c = text[i];
        if (lineStart && (c == '#' || (c == '%' && i + 1 < text.size() && text[i + 1] == ':'))) {
            // Splices are already gone, so a macro continued over several lines is skipped as one
            // line, and the braces in its body never upset the depth that the callers count.
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '"' || c == '\'') {
            // A whole literal becomes one empty token, so a brace or parenthesis inside a string
            // is not taken for structure.
            tokens << Token{i, QByteArray()};
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                // The character after a backslash is passed over, so an escaped quote does not end
                // the literal.
                if (text[i] == '\\')
                    ++i;
            }
            ++i;
            lineStart = false;
        } else if (identifierStart(c)) {
            qsizetype end = i;
            while (end < text.size() && identifierPart(text[end]))
                ++end;
            tokens << Token{i, text.mid(i, end - i)};
            i = end;
            lineStart = false;
        } else {
            tokens << Token{i, QByteArray("(){};,").contains(c) ? QByteArray(1, c) : QByteArray()};
            ++i;
            lineStart = false;
        }
    }
    return tokens;
}

// The token that closes the bracket that opens at `open` (a "(" or a "{"), or -1.
qsizetype closing(const QList<Token>& tokens, qsizetype open)
{
    // Only brackets of the opening one's own kind are counted. In "( a ( b ) )" from token 0 the
    // depth goes 1, 2, 1, 0 and the answer is token 5.
    const QByteArray opening = tokens[open].text;
    const QByteArray closes = opening == "(" ? ")" : "}";
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        if (tokens[i].text == opening)
            ++depth;
        else if (tokens[i].text == closes && --depth == 0)
            return i;
    }
    return -1;
}

// The standard headers that a program of the papers includes, with those of the compiler that only define.
bool standardHeader(const QByteArray& name)
{
    static const QSet<QByteArray> headers{"stdio.h",  "stdlib.h", "string.h", "math.h",  "ctype.h",
                                          "stdarg.h", "stddef.h", "limits.h", "float.h", "stdbool.h"};
    return headers.contains(name);
}

}  // namespace

// Each entry is "line: text" with the line of the original source, and an empty list means that
// nothing was refused. The scan does not use tokensOf, which drops the directives that must be
// judged here.
QStringList refusals(const QByteArray& original, const QStringList& ownFiles)
{
    static const QSet<QByteArray> refusedNames{"asm", "__asm", "__asm__", "__attribute__", "__attribute", "_Pragma"};
    QList<int> lines;
    // Joining comes first so that a name split by a splice, "as" on one line and "m" on the next,
    // is compared as "asm".
    const QByteArray text = spliced(original, &lines);
    QStringList found;
    const auto refuse = [&](qsizetype at, const QString& what) {
        found << QStringLiteral("%1: %2").arg(at < lines.size() ? lines[at] : 1).arg(what);
    };
    bool lineStart = true;
    for (qsizetype i = 0; i < text.size();) {
        if (skipBlank(text, i, lineStart))
            continue;
        const char c = text[i];
        if (c == '"' || c == '\'') {
            // Literals are stepped over whole: a string that merely prints "asm" or "##" is no
            // reason to refuse.
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i) {
                if (text[i] == '\\')
                    ++i;
            }
            ++i;
            lineStart = false;
        } else if (c == '#' || (c == '%' && i + 1 < text.size() && text[i + 1] == ':')) {
            const qsizetype at = i;
            i += c == '#' ? 1 : 2;
            // Tested before the directive and wherever it stands, since pasting occurs in the
            // middle of a macro's body. A single # there is the stringizing operator and passes,
            // as in "#define S(x) #x".
            if ((i < text.size() && text[i] == '#') || text.mid(i, 2) == "%:") {
                refuse(at, QStringLiteral("## pastes tokens"));
                i += text[i] == '#' ? 1 : 2;
            } else if (lineStart) {
                while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
                    ++i;
                qsizetype end = i;
                while (end < text.size() && identifierPart(text[end]))
                    ++end;
                const QByteArray directive = text.mid(i, end - i);
                // Only the directive's name is consumed. The rest of a #define goes back through
                // the main loop, which is how refused names inside a macro's body are found.
                i = end;
                // The directives of standard C but #pragma; any other (#include_next, #import, #ident, ...) reads
                // files or sets what the papers never need.
                static const QSet<QByteArray> directives{"",       "define", "undef", "include", "if",   "ifdef",
                                                         "ifndef", "elif",   "else",  "endif",   "line", "error"};
                if (!directives.contains(directive)) {
                    refuse(at, QStringLiteral("#%1").arg(QString::fromLatin1(directive)));
                } else if (directive == "include") {
                    qsizetype lineEnd = text.indexOf('\n', i);
                    if (lineEnd < 0)
                        lineEnd = text.size();
                    QByteArray header = text.mid(i, lineEnd - i).trimmed();
                    const qsizetype comment = header.indexOf("/*") >= 0 ? header.indexOf("/*") : header.indexOf("//");
                    // A comment behind the header is cut off. One in front of it, at index 0,
                    // stays, so the line is neither angled nor quoted and is refused.
                    if (comment > 0)
                        header = header.left(comment).trimmed();
                    const bool angled = header.startsWith('<') && header.endsWith('>');
                    // The size is tested because a lone quote mark both starts and ends with a
                    // quote.
                    const bool quoted = header.size() >= 2 && header.startsWith('"') && header.endsWith('"');
                    const QByteArray name = header.mid(1, header.size() - 2).trimmed();
                    // A file of the program's own counts only in quotes: "list.h" passes when it
                    // is among `ownFiles`, <list.h> does not. A header named through a macro has
                    // neither form and is refused.
                    if (!(angled || quoted) ||
                        !(standardHeader(name) || (quoted && ownFiles.contains(QString::fromUtf8(name)))))
                        refuse(at, QStringLiteral("#include %1").arg(QString::fromUtf8(header)));
                    // Resumes at the line end, so the quotes of the header are not scanned again
                    // as a string.
                    i = lineEnd;
                }
            }
            lineStart = false;
        } else if (identifierStart(c)) {
            qsizetype end = i;
            while (end < text.size() && identifierPart(text[end]))
                ++end;
            // Names are compared whole, so "asm" is refused while "asmCount" passes.
            const QByteArray name = text.mid(i, end - i);
            // The runner's own names in the program (its prelude, its part of the program) are not the program's.
            if (refusedNames.contains(name) || name.startsWith("__exam_runner_"))
                refuse(i, QString::fromLatin1(name));
            i = end;
            lineStart = false;
        } else {
            ++i;
            lineStart = false;
        }
    }
    return found;
}

// Finds the first definition of main at file scope and, unless its type is void, puts "return 0;"
// before its closing brace: "int main(void){f();}" becomes "int main(void){f();return 0;}". The
// insertion holds no line end, so the line numbers of later messages stay right. Without a
// complete definition the text comes back unchanged.
MainEnd mainEnd(const QByteArray& original)
{
    MainEnd result{original, false};
    QList<int> lines;
    QList<qsizetype> places;
    const QList<Token> tokens = tokensOf(spliced(original, &lines, &places));
    int depth = 0;
    // Where the declaration at file scope that a token belongs to begins.
    qsizetype declaration = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QByteArray& text = tokens[i].text;
        if (text == "{") {
            ++depth;
        } else if (text == "}") {
            // A closed body ends its declaration, so in "void f(void){} int main(void){}" the void
            // of f is not taken for main's type.
            if (--depth == 0)
                declaration = i + 1;
        } else if (depth == 0 && text == ";") {
            declaration = i + 1;
        } else if (depth == 0 && text == "main" && i + 1 < tokens.size() && tokens[i + 1].text == "(") {
            const qsizetype parameters = closing(tokens, i + 1);
            if (parameters < 0 || parameters + 1 >= tokens.size())
                return result;
            // A declaration of main, not its definition.
            const QByteArray after = tokens[parameters + 1].text;
            if (after == ";" || after == "," || after == ")")
                continue;
            // The body: after the parameters, or after their declarations in the old style.
            qsizetype body = parameters + 1;
            while (body < tokens.size() && tokens[body].text != "{")
                ++body;
            const qsizetype end = body < tokens.size() ? closing(tokens, body) : -1;
            if (end < 0)
                return result;
            // Looks only at the tokens before the name, so the void in "main(void)" does not
            // count.
            for (qsizetype j = declaration; j < i; ++j)
                result.voidMain = result.voidMain || tokens[j].text == "void";
            if (!result.voidMain)
                result.text.insert(places[tokens[end].at], "return 0;");
            return result;
        }
    }
    return result;
}

// Puts a declaration right behind the opening brace of each function body that it recognises.
// Being a declaration, it may stand before the body's own declarations even under the older C rule
// that these come first.
QByteArray withFreshFrames(const QByteArray& original)
{
    QList<int> lines;
    QList<qsizetype> places;
    const QList<Token> tokens = tokensOf(spliced(original, &lines, &places));
    // The opening braces of the functions' bodies, where they stand in the original text.
    QList<qsizetype> bodies;
    int depth = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QByteArray& text = tokens[i].text;
        if (text == "{") {
            ++depth;
            continue;
        }
        if (text == "}") {
            --depth;
            continue;
        }
        // Inside a body, a name before "(" is a call or a statement such as "if (x) {", so only
        // depth 0 is examined.
        if (depth != 0 || !identifierStart(text.isEmpty() ? '\0' : text[0]) || i + 1 >= tokens.size() ||
            tokens[i + 1].text != "(")
            continue;
        const qsizetype parameters = closing(tokens, i + 1);
        // Stops the search but keeps the bodies found so far, which still get their insertion.
        if (parameters < 0 || parameters + 1 >= tokens.size())
            break;
        qsizetype body = parameters + 1;
        // The declarations of the parameters in the old style, each ending with ";", before the body.
        if (identifierStart(tokens[body].text.isEmpty() ? '\0' : tokens[body].text[0])) {
            while (body < tokens.size() && tokens[body].text != "{" && tokens[body].text != "}" &&
                   tokens[body].text != "(" && tokens[body].text != ")")
                ++body;
            // Old-style parameter declarations end with ";" right before the body, as in "int
            // add(a, b) int a, b; {". In "M(x) struct s {" the brace follows a name instead, so it
            // opens no function.
            if (body >= tokens.size() || tokens[body].text != "{" || tokens[body - 1].text != ";")
                continue;
        }
        if (tokens[body].text != "{")
            continue;
        bodies << places[tokens[body].at];
        // The loop's own step then lands on the brace and counts it. Were it skipped, the body
        // would be read at depth 0 and an "if (x) {" in it taken for a function.
        i = body - 1;
    }
    QByteArray text = original;
    // From last to first, since an insertion moves everything behind it: with braces at 10 and 50,
    // inserting at 51 first leaves 10 valid.
    for (qsizetype b = bodies.size() - 1; b >= 0; --b)
        text.insert(bodies[b] + 1, "char __exam_runner_frame=__exam_runner_fresh(&__exam_runner_frame);");
    return text;
}

// An empty result has two meanings, so `readable` must be looked at first: each early return
// leaves it false and `bytes` at 0.
QStringList undefinedNames(const QString& objectPath, bool* readable, quint64* bytes)
{
    *readable = false;
    *bytes = 0;
    QFile file(objectPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // Written with a subtraction because offset plus size could wrap. With 100 bytes of data,
    // offset 90 and size 2^64 - 50 would add up to 40 and seem to fit; here the size is compared
    // with 10.
    const auto fits = [&](quint64 offset, quint64 size) {
        return offset <= quint64(data.size()) && size <= quint64(data.size()) - offset;
    };
    Elf64_Ehdr header;
    if (!fits(0, sizeof header))
        return {};
    memcpy(&header, data.constData(), sizeof header);
    // section() depends on these checks: it steps by the size of Elf64_Shdr and tests no bounds
    // itself, so its index must stay below e_shnum.
    if (memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || !fits(header.e_shoff, quint64(header.e_shnum) * sizeof(Elf64_Shdr)))
        return {};
    const auto section = [&](unsigned index) {
        Elf64_Shdr s;
        // Copied rather than cast, as nothing guarantees that the offset is aligned for the
        // structure.
        memcpy(&s, data.constData() + header.e_shoff + index * sizeof(Elf64_Shdr), sizeof s);
        return s;
    };
    QStringList names;
    // Keeps an object without a symbol table apart from one in which nothing is undefined.
    bool sawSymbols = false;
    quint64 loaded = 0;
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        // Sizes in memory are added, not bytes in the file, so zeroed static data counts though
        // the file stores none of it. The cap keeps the sections' sum from wrapping: at most 65535
        // of them at 2^48 each stay below 2^64.
        if (symbols.sh_flags & SHF_ALLOC)
            loaded += qMin(symbols.sh_size, quint64(1) << 48);
        if (symbols.sh_type != SHT_SYMTAB || symbols.sh_link >= header.e_shnum)
            continue;
        // For a symbol table, sh_link is the index of the string table that holds its names.
        const Elf64_Shdr strings = section(symbols.sh_link);
        if (!fits(symbols.sh_offset, symbols.sh_size) || !fits(strings.sh_offset, strings.sh_size))
            return {};
        sawSymbols = true;
        for (quint64 at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            memcpy(&symbol, data.constData() + symbols.sh_offset + at, sizeof symbol);
            // A common symbol is an uninitialised global that has no section yet, so the section
            // sizes above miss it.
            if (symbol.st_shndx == SHN_COMMON)
                loaded += qMin(symbol.st_size, quint64(1) << 48);
            // Name offset 0 means no name, as in the table's reserved first entry, which is itself
            // marked undefined.
            if (symbol.st_shndx != SHN_UNDEF || symbol.st_name == 0 || symbol.st_name >= strings.sh_size)
                continue;
            const char* name = data.constData() + strings.sh_offset + symbol.st_name;
            // The length is bounded by what remains of the string table, so a name without a
            // terminator ends there.
            const QString text = QString::fromLatin1(name, qsizetype(strnlen(name, strings.sh_size - symbol.st_name)));
            if (!names.contains(text))
                names << text;
        }
    }
    *readable = sawSymbols;
    *bytes = loaded;
    return names;
}

}  // namespace source
