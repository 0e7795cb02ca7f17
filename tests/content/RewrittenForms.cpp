/*
 * Turns an answer into other C spellings that its rewrites allow. The slot is filled with the
 * answer and parsed, walk() flattens the tree into places, parents first, and ten rewrite lambdas
 * are then tried on those places, each stopping at the first place that gives a form. A rewrite
 * does not print the tree: it splices new text into the answer at token offsets, so the rest keeps
 * its spacing. Brackets are decided by comparing the precedence of the new text with what its
 * place needs. Places point into the filled tree, which therefore has to outlive them.
 */
#include "RewrittenForms.h"

#include <QMap>

#include <functional>
#include <optional>

namespace rewritten_forms {

namespace {

using canonical_c::Node;
using Kind = Node::Kind;

// A node of the tree with what its place asks of it: the least precedence it may have there unbracketed.
struct Place {
    const Node* node;
    // Null for the root of the tree, so the tests that look at the parent have to allow for that.
    const Node* parent;
    // 1 lets a comma expression stand bare, 2 shuts it out, and 16 is the level given to text that
    // already has its own brackets.
    int needed;
};

// The least precedence of each child of a node, in order.
QList<int> childNeeds(const Node& node)
{
    QList<int> needs;
    const int count = int(node.children.size());
    switch (node.kind) {
    case Kind::Binary: {
        // Binary operators group to the left: a-b-c needs no brackets on its left side, but
        // a-(b-c) must keep those on its right, hence one level more there.
        const int level = canonical_c::precedence(node);
        return {level, level + 1};
    }
    case Kind::Assignment:
        // The right side may itself be an assignment, so a=b=c stays bare, while the target must
        // be at least a unary expression.
        return {14, 2};
    case Kind::Conditional:
        // Only the condition shuts out a bare conditional; the middle part stands between ? and :
        // and can hold even a comma expression.
        return {4, 1, 3};
    case Kind::Comma:
        return {1, 2};
    case Kind::Prefix:
        // C reads sizeof (char)x as sizeof(char) followed by x, so the operand of sizeof has to
        // bind tighter than that of the other prefix operators.
        return {node.text == u"sizeof" ? 15 : 14};
    case Kind::Cast:
        return {14};
    case Kind::Postfix:
    case Kind::Member:
    case Kind::Arrow:
        return {15};
    case Kind::Index:
        return {15, 1};
    case Kind::Call:
        // The first child is what is called; the others are arguments, where a bare comma
        // expression would split into two arguments.
        needs << 15;
        for (int i = 1; i < count; ++i)
            needs << 2;
        return needs;
    default:
        for (int i = 0; i < count; ++i)
            needs << 1;
        return needs;
    }
}

// Every node of the tree, parents before children and children in their order.
void walk(const Node& node, const Node* parent, int needed, QList<Place>& places)
{
    // The address is kept, so node has to be part of the lasting tree and not a temporary copy.
    places << Place{&node, parent, needed};
    const QList<int> needs = childNeeds(node);
    for (size_t i = 0; i < node.children.size(); ++i)
        walk(node.children[i], &node, needs.value(int(i), 1), places);
}

// Looks through the whole subtree, so a[i++] counts through its index. A call counts whatever the
// called function does.
bool hasEffects(const Node& node)
{
    if (node.kind == Kind::Assignment || node.kind == Kind::Call || node.kind == Kind::Postfix ||
        (node.kind == Kind::Prefix && (node.text == u"++" || node.text == u"--")))
        return true;
    for (const Node& child : node.children) {
        if (hasEffects(child))
            return true;
    }
    return false;
}

bool isExpression(const Node& node)
{
    return canonical_c::precedence(node) > 0;
}

// Keeps references to the filled slot and the answer, so both must outlive it. Token offsets are
// applied to the answer's text, which is why nodes are tested with within() before their text is
// cut or replaced.
class Answer {
public:
    Answer(const canonical_c::Filled& filled, const QString& text) : m_filled(filled), m_text(text) {}

    // textFirst is inclusive and textEnd exclusive, and the node must lie wholly between them:
    // with the answer i in a slot before +1, the node i passes but the sum i+1 does not.
    bool within(const Node& node) const { return node.first >= m_filled.textFirst && node.last < m_filled.textEnd; }

    // The node as the answer writes it, its brackets included.
    QString source(const Node& node) const
    {
        const qsizetype begin = m_filled.tokens[size_t(node.first)].begin;
        return m_text.mid(begin, m_filled.tokens[size_t(node.last)].end - begin);
    }

    // The node where a place asks for at least `needed`, bracketed when it binds less.
    QString operand(const Node& node, int needed) const
    {
        // The source text already includes the node's brackets, so a bracketed node counts as 16
        // and gets no second pair.
        return written(source(node), node.brackets > 0 ? 16 : canonical_c::precedence(node), needed);
    }

    static QString written(const QString& text, int precedence, int needed)
    {
        // For example a+b, at level 12, becomes (a+b) where 13 is needed and stays bare where 12
        // is.
        return precedence < needed ? QLatin1Char('(') + text + QLatin1Char(')') : text;
    }

    // The answer with a node written otherwise, bracketed when its new form binds less than its place asks.
    QString replaced(const Place& place, const QString& text, int precedence) const
    {
        // The span cut out includes the node's own brackets; written() puts a pair back only if
        // the new text needs it at that place.
        const qsizetype begin = m_filled.tokens[size_t(place.node->first)].begin;
        const qsizetype end = m_filled.tokens[size_t(place.node->last)].end;
        return m_text.left(begin) + written(text, precedence, place.needed) + m_text.mid(end);
    }

private:
    const canonical_c::Filled& m_filled;
    const QString& m_text;
};

// The forms that a rewrite makes of the answer at a place: none where it does not apply there.
using Rewrite = std::function<QStringList(const Place&)>;

// Whether a constant at that place is read by its value: an operand of arithmetic or of a comparison, the right
// side of an assignment or the first value of a declarator.
bool readByValue(const Place& place)
{
    static const QStringList readers{"+", "-", "*", "/", "%", "<", ">", "<=", ">=", "==", "!="};
    const Node* parent = place.parent;
    // The assignment's right side is recognised by address, so the place must point at the child
    // itself. An index, an argument or a returned constant is not in this list: the 10 in a[10]
    // gets no other spelling.
    return parent && ((parent->kind == Kind::Binary && readers.contains(parent->text)) ||
                      (parent->kind == Kind::Prefix && (parent->text == u"+" || parent->text == u"-")) ||
                      (parent->kind == Kind::Assignment && place.node == &parent->children[1]) ||
                      parent->kind == Kind::Declarator);
}

// A value written in each way C has for it: in decimal, octal and hexadecimal, and below 128 as a character
// constant with an octal and with a hexadecimal escape.
QStringList spellingsOf(qint64 value)
{
    // 10 gives 10, 012, 0xA, '\12' and '\xa'. The prefixes go straight before the digits, so the
    // value is expected to be 0 or more.
    QStringList spellings{QString::number(value), QLatin1Char('0') + QString::number(value, 8),
                          QStringLiteral("0x") + QString::number(value, 16).toUpper()};
    // From 128 on, a character constant can turn negative where char is signed, and would no
    // longer equal the number.
    if (value < 128)
        spellings << QStringLiteral("'\\") + QString::number(value, 8) + QLatin1Char('\'')
                  << QStringLiteral("'\\x") + QString::number(value, 16) + QLatin1Char('\'');
    return spellings;
}

// A floating value (canonical_c::floatingValueOf: its digits and power of ten) written two other ways: as a
// decimal with one zero more at its end, and as a fraction of 1 with a power of ten.
QStringList floatingSpellingsOf(const QString& value)
{
    // The text is cut at its e, so it must hold one: 66e-1 gives the digits 66 and the power -1.
    const qsizetype e = value.indexOf(QLatin1Char('e'));
    const QString digits = value.left(e);
    const int power = value.mid(e + 1).toInt();
    const int point = int(digits.size()) + power;  // the digits before the decimal point
    QString decimal;
    // 3e2 gives 300.0; 66e-1 has its point after one digit and gives 6.60; 5e-3 has it at -2, so
    // two zeros go in front and it gives 0.0050.
    if (power >= 0)
        decimal = digits + QString(power, QLatin1Char('0')) + QStringLiteral(".0");
    else if (point > 0)
        decimal = digits.left(point) + QLatin1Char('.') + digits.mid(point) + QLatin1Char('0');
    else
        decimal = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits + QLatin1Char('0');
    // Moving the point before the first digit raises the power by the number of digits: 66e-1
    // becomes 0.66e1.
    return {decimal, QStringLiteral("0.") + digits + QLatin1Char('e') + QString::number(point)};
}

// Whether the values of an expression are all ordered by the listing's types: whole numbers or pointers.
bool isOrdered(const Node& node, const canonical_c::Listing& listing)
{
    // An expression whose type cannot be told counts as not ordered, so the caller leaves it
    // alone.
    const auto type = canonical_c::typeOf(node, listing);
    return type && (type->indirection > 0 || type->kind == canonical_c::Type::Kind::Whole);
}

// Whether a node at that place is read as a value: not as the operand of &, sizeof, ++ or --, nor as the
// target of an assignment.
bool readAsValue(const Place& place)
{
    // The excluded places need the object itself: &p[0] can be neither assigned to nor
    // incremented, and sizeof of an array would turn into the size of a pointer.
    const Node* parent = place.parent;
    if (!parent)
        return true;
    if (parent->kind == Kind::Postfix)
        return false;
    if (parent->kind == Kind::Prefix)
        return parent->text != u"&" && parent->text != u"sizeof" && parent->text != u"++" && parent->text != u"--";
    return !(parent->kind == Kind::Assignment && place.node == &parent->children[0]);
}

}  // namespace

QList<Rewritten> of(const canonical_c::Slot& slot, const QString& answer)
{
    const auto filled = canonical_c::filledIn(slot, answer);
    if (!filled)
        return {};
    const Answer text(*filled, answer);
    QList<Place> places;
    // The root has no parent and asks for level 1, so nothing there needs brackets.
    walk(filled->tree, nullptr, 1, places);

    const Rewrite brackets = [&](const Place& place) -> QStringList {
        if (!isExpression(*place.node))
            return {};
        // Passed as 16 because the new text brings its own pair; otherwise written() could add
        // another.
        return {text.replaced(place, QLatin1Char('(') + text.source(*place.node) + QLatin1Char(')'), 16)};
    };
    const Rewrite mirror = [&](const Place& place) -> QStringList {
        // Operators whose operands cannot trade places are left out: - / % and the shifts, and
        // also && and ||, whose left side decides whether the right one runs.
        static const QMap<QString, QString> mirrored{{"<", ">"},   {">", "<"},   {"<=", ">="}, {">=", "<="},
                                                     {"==", "=="}, {"!=", "!="}, {"+", "+"},   {"*", "*"},
                                                     {"&", "&"},   {"|", "|"},   {"^", "^"}};
        const Node& node = *place.node;
        if (node.kind != Kind::Binary || !mirrored.contains(node.text))
            return {};
        // The sides trade their needs as well: a-b+c becomes c+(a-b), since the old left operand
        // now stands on the right and needs one level more.
        const int level = canonical_c::precedence(node);
        return {text.replaced(place,
                              text.operand(node.children[1], level) + mirrored.value(node.text) +
                                  text.operand(node.children[0], level + 1),
                              level)};
    };
    const Rewrite indexPointer = [&](const Place& place) -> QStringList {
        const Node& node = *place.node;
        // 12 and 13 are the needs of the two sides of +, so a[i+1] becomes *(a+(i+1)). The result
        // binds as a prefix, so a[i].x becomes (*(a+i)).x.
        if (node.kind == Kind::Index)
            return {text.replaced(place,
                                  QStringLiteral("*(") + text.operand(node.children[0], 12) + QLatin1Char('+') +
                                      text.operand(node.children[1], 13) + QLatin1Char(')'),
                                  14)};
        // The [0] binds tighter than a prefix operator, so *++p has to become (++p)[0].
        if (node.kind == Kind::Prefix && node.text == u"*")
            return {text.replaced(place, text.operand(node.children[0], 15) + QStringLiteral("[0]"), 15)};
        if (node.kind == Kind::Arrow)
            return {text.replaced(
                place, QStringLiteral("(*") + text.operand(node.children[0], 14) + QStringLiteral(").") + node.text,
                15)};
        // Brackets are counted on a node and are no node of their own, so the * of (*p).x is the
        // direct child of the member access.
        const Node* structure = node.kind == Kind::Member ? &node.children[0] : nullptr;
        if (structure && structure->kind == Kind::Prefix && structure->text == u"*")
            return {
                text.replaced(place, text.operand(structure->children[0], 15) + QStringLiteral("->") + node.text, 15)};
        return {};
    };
    const Rewrite constant = [&](const Place& place) -> QStringList {
        const Node& node = *place.node;
        const auto value = canonical_c::valueOf(node);
        if (!value || !readByValue(place))
            return {};
        QStringList forms;
        // The spelling already in the answer is skipped, so 10 yields four forms, while 'A' yields
        // all five.
        for (const QString& spelling : spellingsOf(*value)) {
            if (spelling != node.text)
                forms << text.replaced(place, spelling, 16);
        }
        return forms;
    };
    const Rewrite floating = [&](const Place& place) -> QStringList {
        const Node& node = *place.node;
        // Only a number's text is handed on, since the text of other nodes is an operator or a
        // name, for instance.
        const auto value = node.kind == Kind::Number ? canonical_c::floatingValueOf(node.text) : std::nullopt;
        if (!value || !readByValue(place))
            return {};
        QStringList forms;
        for (const QString& spelling : floatingSpellingsOf(*value)) {
            if (spelling != node.text)
                forms << text.replaced(place, spelling, 16);
        }
        return forms;
    };
    const Rewrite negation = [&](const Place& place) -> QStringList {
        static const QMap<QString, QString> opposites{{"<", ">="}, {">", "<="},  {"<=", ">"},
                                                      {">=", "<"}, {"==", "!="}, {"!=", "=="}};
        const Node& node = *place.node;
        if (node.kind != Kind::Binary || !opposites.contains(node.text))
            return {};
        // With a NaN, a<b is false but !(a>=b) is true, so the ordering operators need operands
        // that are known to be ordered. == and != stay exact opposites even then.
        const bool equality = node.text == u"==" || node.text == u"!=";
        if (!equality && !(isOrdered(node.children[0], slot.listing) && isOrdered(node.children[1], slot.listing)))
            return {};
        // An operator and its opposite share one level and the operands keep their sides, so the
        // old needs still hold inside the new brackets.
        const int level = canonical_c::precedence(node);
        return {text.replaced(place,
                              QStringLiteral("!(") + text.operand(node.children[0], level) +
                                  opposites.value(node.text) + text.operand(node.children[1], level + 1) +
                                  QLatin1Char(')'),
                              14)};
    };
    const Rewrite address = [&](const Place& place) -> QStringList {
        const Node& node = *place.node;
        const bool literal = node.kind == Kind::String || node.kind == Kind::Number || node.kind == Kind::Character;
        const bool sum = node.kind == Kind::Binary && node.text == u"+";
        const auto type = canonical_c::typeOf(node, slot.listing);
        // Without indirection there is nothing to index or dereference, and the new form would not
        // compile.
        if (!isExpression(node) || literal || sum || hasEffects(node) || !readAsValue(place) || !type ||
            type->function || type->indirection == 0)
            return {};
        // The [0] needs a tighter operand than the * does: *pp becomes &(*pp)[0] but &**pp.
        return {text.replaced(place, QLatin1Char('&') + text.operand(node, 15) + QStringLiteral("[0]"), 14),
                text.replaced(place, QStringLiteral("&*") + text.operand(node, 14), 14)};
    };
    const Rewrite firstValue = [&](const Place& place) -> QStringList {
        const Node& node = *place.node;
        // A declarator with children is passed over, so =0 is added only to one such as the z of
        // int z. Level 16 keeps round brackets off the declaration.
        if (node.kind != Kind::Declarator || !node.children.empty() || !slot.listing.setFirst.contains(node.text))
            return {};
        return {text.replaced(place, text.source(node) + QStringLiteral("=0"), 16)};
    };
    const Rewrite increment = [&](const Place& place) -> QStringList {
        // Limited to whole statements because x++ and ++x differ in value, which matters as soon
        // as something reads it.
        if (place.node->kind != Kind::ExpressionStatement)
            return {};
        // The expression is replaced rather than the statement, whose ; may stand in the listing
        // outside the answer. The main loop lets such statements through, so the expression is
        // tested with within() here.
        const Place expression{&place.node->children[0], place.node, 1};
        const Node& step = *expression.node;
        if (!text.within(step))
            return {};
        const auto isOne = [](const Node& node) { return canonical_c::valueOf(node) == 1; };
        // Compares source text with the spaces removed, so a[i] equals a[ i ], but (x) does not
        // equal x.
        const auto same = [&](const Node& one, const Node& other) {
            return QString(text.source(one)).remove(QLatin1Char(' ')) ==
                   QString(text.source(other)).remove(QLatin1Char(' '));
        };
        // The first character of ++ or -- gives the operator: x-- becomes x-=1, which binds only
        // at 2.
        if (step.kind == Kind::Postfix)
            return {text.replaced(expression,
                                  text.operand(step.children[0], 14) + step.text.left(1) + QStringLiteral("=1"), 2)};
        if (step.kind == Kind::Prefix && (step.text == u"++" || step.text == u"--"))
            return {text.replaced(expression, text.operand(step.children[0], 15) + step.text, 15)};
        if (step.kind != Kind::Assignment)
            return {};
        const Node& target = step.children[0];
        const Node& value = step.children[1];
        if ((step.text == u"+=" || step.text == u"-=") && isOne(value))
            return {text.replaced(expression, step.text.left(1).repeated(2) + text.operand(target, 14), 14)};
        // A target with effects is refused because a[i++]=a[i++]+1 runs them twice and a single
        // increment would run them once.
        if (step.text != u"=" || value.kind != Kind::Binary || hasEffects(target) || value.brackets > 0)
            return {};
        // The 1 may stand on either side of +, but only on the right of -: x=1-x is no decrement.
        const bool adds = value.text == u"+" && ((same(value.children[0], target) && isOne(value.children[1])) ||
                                                 (same(value.children[1], target) && isOne(value.children[0])));
        const bool takes = value.text == u"-" && same(value.children[0], target) && isOne(value.children[1]);
        if (!adds && !takes)
            return {};
        return {text.replaced(expression,
                              text.operand(target, 15) + (adds ? QStringLiteral("++") : QStringLiteral("--")), 15)};
    };
    const Rewrite block = [&](const Place& place) -> QStringList {
        static const QList<Kind> simple{Kind::ExpressionStatement, Kind::Return, Kind::Break, Kind::Continue};
        // The statement must lie wholly in the answer, its ; included, or the closing brace would
        // come before the ;.
        if (!simple.contains(place.node->kind) || !text.within(*place.node))
            return {};
        return {text.replaced(place, QLatin1Char('{') + text.source(*place.node) + QLatin1Char('}'), 16)};
    };

    // The forms come out in this order, each labelled with the name given here.
    const QList<QPair<QString, Rewrite>> rewrites{{QStringLiteral("brackets"), brackets},
                                                  {QStringLiteral("mirror"), mirror},
                                                  {QStringLiteral("index/pointer"), indexPointer},
                                                  {QStringLiteral("constant"), constant},
                                                  {QStringLiteral("floating"), floating},
                                                  {QStringLiteral("negation"), negation},
                                                  {QStringLiteral("address"), address},
                                                  {QStringLiteral("first value"), firstValue},
                                                  {QStringLiteral("increment"), increment},
                                                  {QStringLiteral("block"), block}};
    QList<Rewritten> forms;
    for (const auto& [name, rewrite] : rewrites) {
        for (const Place& place : places) {
            // Expression statements pass even when they reach beyond the answer, for the sake of
            // the increment rewrite, which checks the expression inside.
            if (!text.within(*place.node) && place.node->kind != Kind::ExpressionStatement)
                continue;
            const QStringList written = rewrite(place);
            for (const QString& form : written)
                forms << Rewritten{name, form};
            // Places run from the outside in, so stopping here keeps the forms of the outermost
            // place that fits.
            if (!written.isEmpty())
                break;
        }
    }
    // A statement that ends with "}" closed by a ";".
    if (answer.trimmed().endsWith(QLatin1Char('}')) && canonical_c::filledIn(slot, answer + QLatin1Char(';')))
        forms << Rewritten{QStringLiteral("closing ;"), answer + QLatin1Char(';')};
    return forms;
}

}  // namespace rewritten_forms
