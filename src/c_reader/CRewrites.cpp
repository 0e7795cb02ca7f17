#include "c_reader/CRewrites.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace canonical_c {

namespace {

using Kind = Node::Kind;

bool isArithmetic(QStringView op)
{
    return op == u"+" || op == u"-" || op == u"*" || op == u"/" || op == u"%";
}

bool isCommutative(QStringView op)
{
    return op == u"+" || op == u"*" || op == u"==" || op == u"!=" || op == u"&" || op == u"|" || op == u"^";
}

// A tree in its canonical form, printed, with what its parents read of it.
struct Form {
    Kind kind = Kind::Empty;
    QString op;  // the operator of an operation
    QString text;
    bool effects = false;
    std::optional<qint64> value;      // of a character or integer constant
    std::optional<QString> floating;  // the value of a floating constant (floatingValueOf)
    std::vector<Form> parts;

    int precedence() const { return precedenceOf(kind, op); }
};

// The forms as the parts of a form, moved there: a braced list would copy each of them whole.
template <class... Forms> std::vector<Form> formsOf(Forms&&... forms)
{
    std::vector<Form> parts;
    parts.reserve(sizeof...(forms));
    (parts.push_back(std::forward<Forms>(forms)), ...);
    return parts;
}

QString bracketed(const Form& form, int needed)
{
    return form.precedence() < needed ? QStringLiteral("( ") + form.text + QStringLiteral(" )") : form.text;
}

Form operation(Kind kind, const QString& op, std::vector<Form> parts, QString text)
{
    Form form;
    form.kind = kind;
    form.op = op;
    form.text = std::move(text);
    for (const Form& part : parts)
        form.effects = form.effects || part.effects;
    form.effects = form.effects || kind == Kind::Assignment || kind == Kind::Call || kind == Kind::Postfix ||
                   (kind == Kind::Prefix && (op == u"++" || op == u"--"));
    form.parts = std::move(parts);
    return form;
}

// A constant read by its value: a character or integer constant printed in decimal, a floating constant as
// its digits and power of ten.
Form byValue(Form form)
{
    if ((form.kind == Kind::Number || form.kind == Kind::Character) && form.value) {
        form.kind = Kind::Number;
        form.text = QString::number(*form.value);
    } else if (form.kind == Kind::Number && form.floating) {
        form.text = *form.floating;
    }
    return form;
}

Form binary(QString op, Form left, Form right)
{
    if (isArithmetic(op) || isComparison(op)) {
        left = byValue(std::move(left));
        right = byValue(std::move(right));
    }
    // C evaluates the two operands in an order it leaves open, so their side effects allow the same runs
    // either way round.
    if (op == u">" || op == u">=") {
        op = op == u">" ? QStringLiteral("<") : QStringLiteral("<=");
        std::swap(left, right);
    }
    if (isCommutative(op) && right.text < left.text)
        std::swap(left, right);
    const int level = binaryLevel(op);
    QString text = bracketed(left, level) + QLatin1Char(' ') + op + QLatin1Char(' ') + bracketed(right, level + 1);
    return operation(Kind::Binary, op, formsOf(std::move(left), std::move(right)), std::move(text));
}

// A chain of && or of ||: the operands of the same operator below it join it, in their order.
Form chain(const QString& op, Form left, Form right)
{
    std::vector<Form> parts;
    for (Form* side : {&left, &right}) {
        if (side->kind == Kind::Binary && side->op == op)
            std::move(side->parts.begin(), side->parts.end(), std::back_inserter(parts));
        else
            parts.push_back(std::move(*side));
    }
    const int level = binaryLevel(op);
    QStringList texts;
    for (const Form& part : parts)
        texts << bracketed(part, level + 1);
    return operation(Kind::Binary, op, std::move(parts), texts.join(QLatin1Char(' ') + op + QLatin1Char(' ')));
}

// *x, with *(x+0) as *x.
Form dereference(Form pointer)
{
    if (pointer.kind == Kind::Binary && pointer.op == u"+") {
        for (int side = 0; side < 2; ++side) {
            if (pointer.parts[side].value == 0) {
                Form other = std::move(pointer.parts[1 - side]);
                pointer = std::move(other);
                break;
            }
        }
    }
    QString text = QStringLiteral("* ") + bracketed(pointer, 14);
    return operation(Kind::Prefix, QStringLiteral("*"), formsOf(std::move(pointer)), std::move(text));
}

Form member(Form structure, const QString& name)
{
    QString text = bracketed(structure, 15) + QStringLiteral(" . ") + name;
    return operation(Kind::Member, name, formsOf(std::move(structure)), std::move(text));
}

// The target of a statement that adds one to it (x++, ++x, x+=1, x=x+1) or takes one from it, with "++"
// or "--"; none for any other expression.
std::optional<std::pair<QString, const Form*>> stepOf(const Form& expression)
{
    const auto isOne = [](const Form& form) { return form.value == 1; };
    if ((expression.kind == Kind::Postfix || expression.kind == Kind::Prefix) &&
        (expression.op == u"++" || expression.op == u"--"))
        return std::make_pair(expression.op, &expression.parts[0]);
    if (expression.kind != Kind::Assignment)
        return std::nullopt;
    const Form& target = expression.parts[0];
    const Form& value = expression.parts[1];
    if ((expression.op == u"+=" || expression.op == u"-=") && isOne(value))
        return std::make_pair(expression.op.left(1).repeated(2), &target);
    if (expression.op != u"=" || target.effects || value.kind != Kind::Binary)
        return std::nullopt;
    if (value.op == u"+" && ((value.parts[0].text == target.text && isOne(value.parts[1])) ||
                             (value.parts[1].text == target.text && isOne(value.parts[0]))))
        return std::make_pair(QStringLiteral("++"), &target);
    if (value.op == u"-" && value.parts[0].text == target.text && isOne(value.parts[1]))
        return std::make_pair(QStringLiteral("--"), &target);
    return std::nullopt;
}

// The comparison that holds where this one does not.
QString oppositeOf(QStringView op)
{
    static const QHash<QString, QString> opposites{{"==", "!="}, {"!=", "=="}, {"<", ">="},
                                                   {">=", "<"},  {">", "<="},  {"<=", ">"}};
    return opposites.value(op.toString());
}

// Whether values of that type are all ordered: whole numbers and pointers are, a floating number may be a NaN.
bool isOrdered(const std::optional<Type>& type)
{
    return type && (type->indirection > 0 || type->kind == Type::Kind::Whole);
}

// Whether !(a op b) is the opposite comparison: for == and != always, for the others where both operands
// are ordered.
bool negationHolds(const Node& comparison, const NodeTypes& types)
{
    return comparison.text == u"==" || comparison.text == u"!=" ||
           (isOrdered(types.of[size_t(comparison.children[0].id)]) &&
            isOrdered(types.of[size_t(comparison.children[1].id)]));
}

// The x of *x, x[0], 0[x] and *(x+0): the first element of what x points to; none for another expression.
const Node* firstElementOf(const Node& element)
{
    const auto isZero = [](const Node& node) { return valueOf(node) == 0; };
    if (element.kind == Kind::Index) {
        if (isZero(element.children[1]))
            return &element.children[0];
        return isZero(element.children[0]) ? &element.children[1] : nullptr;
    }
    if (element.kind != Kind::Prefix || element.text != u"*")
        return nullptr;
    const Node& pointer = element.children[0];
    if (pointer.kind != Kind::Binary || pointer.text != u"+")
        return &pointer;
    if (isZero(pointer.children[1]))
        return &pointer.children[0];
    return isZero(pointer.children[0]) ? &pointer.children[1] : nullptr;
}

// Whether a statement ends with "}": a block, or if, while, for or switch whose last statement does.
bool endsWithBrace(const Node& node)
{
    switch (node.kind) {
    case Kind::Block:
        return true;
    case Kind::If:
    case Kind::While:
    case Kind::For:
    case Kind::Switch:
        return endsWithBrace(node.children.back());
    default:
        return false;
    }
}

// The name of a type as sizeof reads it: its words in their one spelling (CListing.h), its qualifiers aside,
// then its stars; empty where the words name no type.
QString sizedName(const QString& words, int stars)
{
    QStringList named = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    stars += int(named.removeAll(QStringLiteral("*")));
    const QString spelling = spelledType(named);
    return spelling.isEmpty() ? QString() : spelling + QStringLiteral(" *").repeated(stars);
}

Form sizeOf(const QString& name)
{
    return operation(Kind::SizeofType, name, {}, QStringLiteral("sizeof ( ") + name + QStringLiteral(" )"));
}

// The canonical form of a tree with what is read of it. `asValue`: the tree is read as a value, not as
// the operand of &, sizeof, ++ or -- nor as the target of an assignment.
Form canonical(const Node& node, const Reading& reading, bool asValue = true);

// Whether the listing's types make an expression a pointer or an array, whose sum with 0 read as a value is itself.
bool isPointer(const Node& node, const Reading& reading)
{
    const auto& type = reading.types.of[size_t(node.id)];
    return type && !type->function && type->indirection > 0;
}

// Whether a node is sizeof of a character type (char, signed char or unsigned char), by its type name or by the
// type of what it takes the size of: 1, as C defines it.
bool isSizeOfChar(const Node& node, const Reading& reading)
{
    static const QStringList characters{"char", "signed char", "unsigned char"};
    if (node.kind == Kind::SizeofType)
        return characters.contains(sizedName(node.text, 0));
    if (node.kind != Kind::Prefix || node.text != u"sizeof")
        return false;
    const Node& inner = node.children[0];
    const auto& type = reading.types.of[size_t(inner.id)];
    return type && !type->function && type->arrays == 0 && type->indirection == 0 &&
           reading.types.declared[size_t(inner.id)] && characters.contains(sizedName(type->words, 0));
}

// The offset of a pointer in its canonical form, scaled by sizeof(char) or not: n*sizeof(char) and sizeof(char)*n
// step a pointer as n does, and sizeof(char) alone as 1.
Form offsetOf(const Node& offset, const Reading& reading)
{
    if (isSizeOfChar(offset, reading)) {
        Form one;
        one.kind = Kind::Number;
        one.text = QStringLiteral("1");
        one.value = 1;
        return one;
    }
    if (offset.kind == Kind::Binary && offset.text == u"*") {
        for (int side = 0; side < 2; ++side) {
            if (isSizeOfChar(offset.children[size_t(side)], reading))
                return canonical(offset.children[size_t(1 - side)], reading);
        }
    }
    return canonical(offset, reading);
}

// The sum of two operands; a pointer plus 0 read as a value is the pointer, and an offset scaled by sizeof(char) is
// the offset.
Form sum(const Node& left, const Node& right, const Reading& reading, bool asValue)
{
    if (asValue) {
        if (valueOf(right) == 0 && isPointer(left, reading))
            return canonical(left, reading);
        if (valueOf(left) == 0 && isPointer(right, reading))
            return canonical(right, reading);
    }
    const bool leftPointer = isPointer(left, reading);
    const bool rightPointer = isPointer(right, reading);
    return binary(QStringLiteral("+"),
                  rightPointer && !leftPointer ? offsetOf(left, reading) : canonical(left, reading),
                  leftPointer && !rightPointer ? offsetOf(right, reading) : canonical(right, reading));
}

QString joined(const std::vector<Form>& forms, const QString& separator, int needed = 0)
{
    QStringList texts;
    for (const Form& form : forms)
        texts << bracketed(form, needed);
    return texts.join(separator);
}

// A declaration: its type words, then each declarator as written with the value of its initializer, which
// is left out where it is a constant that its type holds (NodeTypes::held), given as the first value of a
// name that the listing sets first.
Form declarationForm(const Node& node, const Reading& reading)
{
    QStringList declarators;
    for (const Node& declarator : node.children) {
        QString text = declarator.text;
        if (!declarator.children.empty()) {
            const Node& value = declarator.children[0];
            if (!reading.listing.setFirst.contains(text) || !reading.types.held[size_t(declarator.id)])
                text += QStringLiteral(" = ") + bracketed(byValue(canonical(value, reading)), 2);
        }
        declarators << text;
    }
    return operation(Kind::Declaration, {}, {},
                     node.text + QLatin1Char(' ') + declarators.join(QStringLiteral(" , ")) + QStringLiteral(" ;"));
}

// A parameter's declarator as C adjusts it: a parameter declared as an array of T is a pointer to T (C11 6.7.6.3p7),
// so "s [ ]" and "s [ 10 ]" are "* s", and "a [ ] [ 4 ]" is "( * a ) [ 4 ]".
QString adjustedParameter(const QString& declarator)
{
    const QStringList parts = declarator.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype open = parts.indexOf(QStringLiteral("["));
    if (open < 1 || parts.contains(QStringLiteral("(")))
        return declarator;
    qsizetype close = open;
    for (int depth = 0; close < parts.size(); ++close) {
        depth += parts[close] == u"[" ? 1 : parts[close] == u"]" ? -1 : 0;
        if (depth == 0)
            break;
    }
    const QStringList before = parts.mid(0, open - 1);
    const QString& name = parts[open - 1];
    const QStringList rest = parts.mid(close + 1);
    const QStringList pointer = rest.isEmpty()
                                    ? QStringList{QStringLiteral("*"), name}
                                    : QStringList{QStringLiteral("("), QStringLiteral("*"), name, QStringLiteral(")")};
    return (before + pointer + rest).join(QLatin1Char(' '));
}

// The parameters of a function, each with its type words and its declarator as C adjusts it.
Form parametersForm(const Node& node)
{
    QStringList parameters;
    for (const Node& parameter : node.children) {
        QString text = parameter.text;
        if (!parameter.children.empty())
            text += QLatin1Char(' ') + adjustedParameter(parameter.children[0].text);
        parameters << text;
    }
    return operation(Kind::Parameters, {}, {}, parameters.join(QStringLiteral(" , ")));
}

// A statement that holds no statement: braces around it alone change nothing, as no else can bind to it.
bool isSimpleStatement(Kind kind)
{
    return kind == Kind::ExpressionStatement || kind == Kind::Return || kind == Kind::Break || kind == Kind::Continue;
}

Form statementForm(const Node& node, const Reading& reading)
{
    std::vector<Form> parts;
    for (size_t i = 0; i < node.children.size(); ++i) {
        const Node& child = node.children[i];
        // An empty statement after a statement that ends with "}" is none.
        const bool statements = node.kind == Kind::Sequence || node.kind == Kind::Block;
        if (statements && child.kind == Kind::Empty && i > 0 && endsWithBrace(node.children[i - 1]))
            continue;
        parts.push_back(canonical(child, reading));
    }
    const auto text = [&](int i) { return parts[size_t(i)].text; };
    // A part of a for header that is left out prints as nothing.
    const auto clause = [&](int i) { return node.children[size_t(i)].kind == Kind::Empty ? QString() : text(i); };
    // The keyword of if, while, for or switch with its bracketed part.
    const auto header = [&](const QString& keyword) {
        const QString inside = keyword == u"for"
                                   ? clause(0) + QStringLiteral(" ; ") + clause(1) + QStringLiteral(" ; ") + clause(2)
                                   : text(0);
        return keyword + QStringLiteral(" ( ") + inside + QStringLiteral(" )");
    };
    QString printed;
    switch (node.kind) {
    case Kind::Sequence:
        printed = joined(parts, QStringLiteral(" "));
        break;
    case Kind::ExpressionStatement:
        if (const auto step = stepOf(parts[0]))
            printed = step->first + QLatin1Char(' ') + bracketed(*step->second, 14) + QStringLiteral(" ;");
        else
            printed = text(0) + QStringLiteral(" ;");
        break;
    case Kind::Empty:
        printed = QStringLiteral(";");
        break;
    case Kind::Block:
        if (parts.size() == 1 && isSimpleStatement(parts[0].kind))
            printed = text(0);
        else
            printed = parts.empty() ? QStringLiteral("{ }")
                                    : QStringLiteral("{ ") + joined(parts, QStringLiteral(" ")) + QStringLiteral(" }");
        break;
    case Kind::Return:
        printed =
            parts.empty() ? QStringLiteral("return ;") : QStringLiteral("return ") + text(0) + QStringLiteral(" ;");
        break;
    case Kind::Break:
        printed = QStringLiteral("break ;");
        break;
    case Kind::Continue:
        printed = QStringLiteral("continue ;");
        break;
    case Kind::If:
        printed = header(QStringLiteral("if")) + QLatin1Char(' ') + text(1);
        if (parts.size() > 2)
            printed += QStringLiteral(" else ") + text(2);
        break;
    case Kind::While:
        printed = header(QStringLiteral("while")) + QLatin1Char(' ') + text(1);
        break;
    case Kind::Switch:
        printed = header(QStringLiteral("switch")) + QLatin1Char(' ') + text(1);
        break;
    case Kind::Do:
        printed = QStringLiteral("do ") + text(0) + QStringLiteral(" while ( ") + text(1) + QStringLiteral(" ) ;");
        break;
    case Kind::For:
        printed = header(QStringLiteral("for")) + QLatin1Char(' ') + text(3);
        break;
    case Kind::Header:
        printed = header(node.text);
        break;
    default:
        break;
    }
    return operation(node.kind, {}, std::move(parts), std::move(printed));
}

Form canonical(const Node& node, const Reading& reading, bool asValue)
{
    const auto part = [&](int i, bool value = true) { return canonical(node.children[size_t(i)], reading, value); };
    switch (node.kind) {
    case Kind::Name:
    case Kind::String:
    case Kind::Number:
    case Kind::Character: {
        Form form;
        form.kind = node.kind;
        form.text = node.text;
        form.value = node.constant.value;
        form.floating = node.constant.floating;
        return form;
    }
    case Kind::Binary:
        if (node.text == u"&&" || node.text == u"||")
            return chain(node.text, part(0), part(1));
        if (node.text == u"+")
            return sum(node.children[0], node.children[1], reading, asValue);
        if (node.text == u"-" && isPointer(node.children[0], reading) && !isPointer(node.children[1], reading))
            return binary(node.text, part(0), offsetOf(node.children[1], reading));
        return binary(node.text, part(0), part(1));
    case Kind::Assignment: {
        Form target = part(0, false);
        const bool steps = (node.text == u"+=" || node.text == u"-=") && isPointer(node.children[0], reading);
        Form value = byValue(steps ? offsetOf(node.children[1], reading) : part(1));
        QString text = bracketed(target, 14) + QLatin1Char(' ') + node.text + QLatin1Char(' ') + bracketed(value, 2);
        return operation(Kind::Assignment, node.text, formsOf(std::move(target), std::move(value)), std::move(text));
    }
    case Kind::Conditional: {
        std::vector<Form> parts{part(0), part(1), part(2)};
        QString text = bracketed(parts[0], 4) + QStringLiteral(" ? ") + bracketed(parts[1], 1) + QStringLiteral(" : ") +
                       bracketed(parts[2], 3);
        return operation(Kind::Conditional, {}, std::move(parts), std::move(text));
    }
    case Kind::Comma: {
        Form left = part(0);
        Form right = part(1);
        QString text = bracketed(left, 1) + QStringLiteral(" , ") + bracketed(right, 2);
        return operation(Kind::Comma, {}, formsOf(std::move(left), std::move(right)), std::move(text));
    }
    case Kind::Prefix: {
        const Node& inner = node.children[0];
        if (node.text == u"!" && inner.kind == Kind::Binary && isComparison(inner.text) &&
            (reading.loose || negationHolds(inner, reading.types)))
            return binary(oppositeOf(inner.text), canonical(inner.children[0], reading),
                          canonical(inner.children[1], reading));
        // &*x is x read as a value, and so are &x[0] and &*(x+0), as x is then a pointer or an array; &x[i] is
        // x+i wherever it stands. Neither & nor * is evaluated, so a null pointer is no exception.
        if (node.text == u"&") {
            if (asValue) {
                if (const Node* pointer = firstElementOf(inner))
                    return canonical(*pointer, reading);
            }
            if (inner.kind == Kind::Index)
                return sum(inner.children[0], inner.children[1], reading, asValue);
        }
        // sizeof of an expression of a known type, through no array, is sizeof of its type name, where the
        // listing declares all that the expression reads: a name it does not declare may be no C there.
        if (node.text == u"sizeof") {
            const auto& type = reading.types.of[size_t(inner.id)];
            const QString name =
                type && !type->function && type->arrays == 0 && reading.types.declared[size_t(inner.id)]
                    ? sizedName(type->words, type->indirection)
                    : QString();
            if (!name.isEmpty())
                return sizeOf(name);
        }
        const bool operandIsValue =
            node.text != u"&" && node.text != u"sizeof" && node.text != u"++" && node.text != u"--";
        Form operand = part(0, operandIsValue);
        if (node.text == u"*")
            return dereference(std::move(operand));
        if (node.text == u"+" || node.text == u"-")
            operand = byValue(std::move(operand));
        QString text = node.text + QLatin1Char(' ') + bracketed(operand, node.text == u"sizeof" ? 15 : 14);
        return operation(Kind::Prefix, node.text, formsOf(std::move(operand)), std::move(text));
    }
    case Kind::Postfix: {
        Form operand = part(0, false);
        QString text = bracketed(operand, 15) + QLatin1Char(' ') + node.text;
        return operation(Kind::Postfix, node.text, formsOf(std::move(operand)), std::move(text));
    }
    case Kind::Cast: {
        Form operand = part(0);
        QString text = QStringLiteral("( ") + node.text + QStringLiteral(" ) ") + bracketed(operand, 14);
        return operation(Kind::Cast, node.text, formsOf(std::move(operand)), std::move(text));
    }
    case Kind::SizeofType: {
        // An array's size is that of its elements: sizeof(double[2]) names its lengths after its element's type.
        const auto elements = elementsOf(node.text);
        const qsizetype lengths = node.text.indexOf(QLatin1Char('['));
        return sizeOf(sizedName(elements ? elements->first : node.text, 0) +
                      (lengths < 0 ? QString() : QLatin1Char(' ') + node.text.mid(lengths)));
    }
    case Kind::Call: {
        std::vector<Form> parts;
        for (int i = 0; i < int(node.children.size()); ++i)
            parts.push_back(part(i));
        QString text = bracketed(parts[0], 15) + QStringLiteral(" ( ") +
                       joined(std::vector<Form>(parts.begin() + 1, parts.end()), QStringLiteral(" , "), 2) +
                       QStringLiteral(" )");
        return operation(Kind::Call, {}, std::move(parts), std::move(text));
    }
    case Kind::Index:
        return dereference(sum(node.children[0], node.children[1], reading, false));
    case Kind::Member:
        return member(part(0), node.text);
    case Kind::Arrow:
        return member(dereference(part(0)), node.text);
    case Kind::Declaration:
        return declarationForm(node, reading);
    case Kind::Parameters:
        return parametersForm(node);
    default:
        return statementForm(node, reading);
    }
}

}  // namespace

QString canonicalForm(const Node& tree, const Reading& reading)
{
    return canonical(tree, reading).text;
}

}  // namespace canonical_c
