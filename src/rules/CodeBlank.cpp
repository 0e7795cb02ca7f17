#include "rules/CodeBlank.h"

#include "content/PaperSet.h"
#include "rules/BlankMarker.h"
#include "rules/CRewrites.h"

namespace canonical_c {

namespace {

// Whether the ";" at `index` parts the header of a for statement: an open "(" after "for" stands before
// it, within its statement.
bool insideForHeader(const std::vector<Token>& tokens, int index)
{
    int depth = 0;
    for (int i = index - 1; i >= 0; --i) {
        const Token& token = tokens[size_t(i)];
        if (isSign(token, u")") || isSign(token, u"]")) {
            ++depth;
        } else if (isSign(token, u"(") || isSign(token, u"[")) {
            if (depth == 0)
                return isSign(token, u"(") && i > 0 && isKeywordToken(tokens[size_t(i) - 1], {u"for"});
            --depth;
        } else if (depth == 0 && (isSign(token, u"{") || isSign(token, u"}"))) {
            return false;
        }
    }
    return false;
}

// Where the value of a declaration's initializer begins when the blank stands right after its "=": the tokens
// from `start` open with a type word (int n=, static char *p=, unsigned long i,n=) and end with the declared
// name and "=". The name's index, or -1 for any other line. The reader reads no declarations, so the value
// is read as the right side of the assignment that the name and "=" begin.
int initializedName(const std::vector<Token>& tokens, size_t start)
{
    const size_t size = tokens.size();
    if (size < start + 3 || !isSign(tokens[size - 1], u"=") || tokens[size - 2].kind != Token::Kind::Name)
        return -1;
    const bool typeWord = isKeywordToken(
        tokens[start], {u"char", u"short", u"int", u"long", u"float", u"double", u"signed", u"unsigned", u"const",
                        u"volatile", u"static", u"register", u"auto", u"extern", u"struct", u"union", u"enum"});
    return typeWord ? int(size) - 2 : -1;
}

QString joinedTokens(const std::vector<Token>& tokens, size_t from, size_t to)
{
    QStringList texts;
    for (size_t i = from; i < to; ++i)
        texts << tokens[i].text;
    return texts.join(QLatin1Char(' '));
}

}  // namespace

Slot slotAround(QStringView before, QStringView after)
{
    const auto left = tokensOf(before);
    const auto right = tokensOf(after);
    if (!left || !right)
        return {};
    Slot slot;
    slot.grammar = Grammar::Statements;
    size_t start = 0;
    bool bounded = false;
    int open = 0;       // brackets that the slot opens before the blank and closes after it
    int depth = 0;      // brackets closed before the blank, while reading back
    int closedAt = -1;  // where the outermost of them closes
    for (int i = int(left->size()) - 1; i >= 0 && !bounded; --i) {
        const Token& token = (*left)[size_t(i)];
        const bool afterHeaderWord =
            i > 0 && isKeywordToken((*left)[size_t(i) - 1], {u"if", u"while", u"for", u"switch"});
        if (isSign(token, u")") || isSign(token, u"]")) {
            if (depth++ == 0)
                closedAt = i;
        } else if (isSign(token, u"(") || isSign(token, u"[")) {
            if (depth > 0) {
                // The blank follows the bracketed part of if, while, for or switch: a statement of its own.
                if (--depth == 0 && isSign(token, u"(") && afterHeaderWord) {
                    start = size_t(closedAt) + 1;
                    bounded = true;
                }
            } else if (isSign(token, u"(") && afterHeaderWord) {
                start = size_t(i) + 1;
                slot.grammar = Grammar::Expression;
                bounded = true;
            } else {
                ++open;
            }
        } else if (depth == 0 && isSign(token, u";")) {
            start = size_t(i) + 1;
            if (insideForHeader(*left, i))
                slot.grammar = Grammar::Expression;
            bounded = true;
        } else if (depth == 0 &&
                   (isSign(token, u"{") || isSign(token, u"}") || isKeywordToken(token, {u"else", u"do"}))) {
            start = size_t(i) + 1;
            bounded = true;
        }
    }
    size_t end = right->size();
    bool closed = false;
    depth = 0;
    for (size_t j = 0; j < right->size() && !closed; ++j) {
        const Token& token = (*right)[j];
        if (isSign(token, u"(") || isSign(token, u"[")) {
            ++depth;
        } else if (isSign(token, u")") || isSign(token, u"]")) {
            if (depth > 0) {
                --depth;
            } else if (open > 0) {
                --open;
            } else {
                end = j;
                closed = true;
            }
        } else if (depth == 0 && isSign(token, u";")) {
            end = slot.grammar == Grammar::Statements && open == 0 ? j + 1 : j;
            closed = true;
        } else if (depth == 0 && (isSign(token, u"{") || isSign(token, u"}"))) {
            end = j;
            closed = true;
        }
    }
    if (slot.grammar == Grammar::Expression && !closed)
        return {};
    // A line of its own: a statement, or an expression that the line is.
    if (!bounded && !closed)
        slot.grammar = Grammar::StatementsOrExpression;
    if (slot.grammar != Grammar::Expression) {
        if (const int name = initializedName(*left, start); name >= 0)
            start = size_t(name);
    }
    slot.before = joinedTokens(*left, start, left->size());
    slot.after = joinedTokens(*right, 0, end);
    return slot;
}

std::optional<Filled> filledIn(const Slot& slot, QStringView text)
{
    if (slot.grammar == Grammar::None || text.size() > MaxLength)
        return std::nullopt;
    // Brackets nested deeper than the reader follows are not even cut into tokens.
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        if (depth > MaxDepth)
            return std::nullopt;
    }
    const auto before = tokensOf(slot.before);
    const auto own = tokensOf(text);
    const auto after = tokensOf(slot.after);
    if (!before || !own || !after || own->empty())
        return std::nullopt;
    Filled filled;
    filled.tokens = *before;
    filled.textFirst = int(filled.tokens.size());
    filled.tokens.insert(filled.tokens.end(), own->begin(), own->end());
    filled.textEnd = int(filled.tokens.size());
    filled.tokens.insert(filled.tokens.end(), after->begin(), after->end());
    auto tree = parse(filled.tokens, slot.grammar);
    if (!tree)
        return std::nullopt;
    filled.tree = std::move(*tree);
    filled.types = typesOf(filled.tree, slot.listing);
    if (!filled.types.isC)
        return std::nullopt;
    return filled;
}

std::optional<QString> canonicalIn(const Slot& slot, QStringView text)
{
    const auto filled = filledIn(slot, text);
    if (!filled)
        return std::nullopt;
    return canonicalForm(filled->tree, Reading{slot.listing, filled->types});
}

}  // namespace canonical_c

namespace paper_scoring {

canonical_c::Slot placeOf(const QString& questionText, int blank, const QString& expected, const BlankMarking& marking)
{
    const auto [start, end] = markerOf(questionText, blank);
    if (start < 0)
        return {};
    const qsizetype lineStart = start == 0 ? 0 : questionText.lastIndexOf(QLatin1Char('\n'), start - 1) + 1;
    qsizetype lineEnd = end;
    while (lineEnd < questionText.size() && questionText[lineEnd] != u'\r' && questionText[lineEnd] != u'\n')
        ++lineEnd;
    // The marker of another blank on the line stands as a word that no expression or statement holds: a
    // place that takes it in is no place.
    const auto code = [&](qsizetype from, qsizetype to) {
        return markedForms(questionText.mid(from, to - from).replace(blankMarker(), QStringLiteral(" goto ")));
    };
    canonical_c::Slot slot = canonical_c::slotAround(code(lineStart, start), code(end, lineEnd));
    // A blank in words that asks for a whole statement stands alone, before the ";" of a listing's; so does
    // one that asks for an expression.
    const QString key = markedForms(expected).trimmed();
    if (slot.grammar == canonical_c::Grammar::None && marking.expression) {
        slot.grammar = canonical_c::Grammar::Expression;
    } else if (slot.grammar == canonical_c::Grammar::None &&
               (marking.semicolonAfter || key.endsWith(QLatin1Char(';')) || key.endsWith(QLatin1Char('}')))) {
        slot.grammar = canonical_c::Grammar::StatementsOrExpression;
        slot.after = marking.semicolonAfter ? QStringLiteral(";") : QString();
    }
    // What the listing declares, and what the code after the blank sets before it reads it; each line read
    // in the marking's characters.
    const auto lines = [&](qsizetype from) {
        QStringList text =
            questionText.mid(from).replace(blankMarker(), QStringLiteral(" goto ")).split(QLatin1Char('\n'));
        for (QString& line : text)
            line = markedForms(line);
        return text.join(QLatin1Char('\n'));
    };
    slot.listing.types = canonical_c::declaredTypes(lines(0));
    slot.listing.members = canonical_c::memberNames(lines(0));
    slot.listing.structures = canonical_c::structureMembers(lines(0));
    slot.listing.setFirst = canonical_c::setFirstAfter(lines(end));
    // A blank whose answer is a declaration is read as one.
    canonical_c::Slot declaration = slot;
    declaration.grammar = canonical_c::Grammar::Declaration;
    if (slot.grammar != canonical_c::Grammar::None && canonical_c::canonicalIn(declaration, key))
        slot = declaration;
    return slot;
}

canonical_c::Slot placeOf(const PaperSet& set, int item)
{
    const int blank = item - PaperSet::ChoiceCount;
    const int question = set.questionOf(blank);
    if (question == 0)
        return {};
    return placeOf(set.blankQuestionText(question), blank, set.answerKey(item), set.blankMarking(item));
}

CodeReading::CodeReading(const canonical_c::Slot& place, const QStringList& forms, bool exact) : m_place(place)
{
    m_read = place.grammar != canonical_c::Grammar::None && !exact;
    if (!m_read)
        return;
    for (const QString& form : forms) {
        if (const auto reading = canonical_c::canonicalIn(place, markedForms(form)))
            m_forms << *reading;
    }
}

bool CodeReading::same(const MarkedReading& reading) const
{
    if (!m_read || reading.length > canonical_c::MaxLength)
        return false;
    for (const QString& text : reading.code) {
        const auto canonical = canonical_c::canonicalIn(m_place, text);
        if (canonical && m_forms.contains(*canonical))
            return true;
    }
    return false;
}

Taken CodeReading::takes(const MarkedAnswer& answer) const
{
    return {same(answer.whole), answer.unstopped && same(*answer.unstopped)};
}

}  // namespace paper_scoring
