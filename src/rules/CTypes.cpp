/*
 * Finds the type of each node of a parsed tree from what the listing declares. TypeReader visits
 * the children of a node before the node and keeps the results in a table indexed by node id, so
 * typeOf looks its operands up there instead of descending again. This needs ids that differ
 * within the tree. An unknown type is none and passes upwards, except where the operator alone
 * settles the result, as a comparison does. typesOf returns the whole table, and the free typeOf
 * only the entry of the root.
 */
#include "rules/CTypes.h"

#include <QStringList>

#include <algorithm>

namespace canonical_c {

namespace {

using Kind = Node::Kind;

// The greatest id of a tree's nodes.
int greatestId(const Node& node)
{
    int greatest = node.id;
    for (const Node& child : node.children)
        greatest = std::max(greatest, greatestId(child));
    return greatest;
}

// Reads the types of a tree's expressions from its leaves up.
class TypeReader {
public:
    TypeReader(const Node& tree, const Listing& listing) : m_listing(listing)
    {
        // Sized before read() writes into it. Ids need not start at 0: a subtree with ids 40 to 45
        // gets 46 places, of which the first 40 stay none.
        m_types.of.resize(size_t(greatestId(tree)) + 1);
        read(tree);
    }

    // Moves the table out, so it can be called only on a reader that is given up.
    NodeTypes types() && { return std::move(m_types); }

private:
    const std::optional<Type>& of(const Node& node) const { return m_types.of[size_t(node.id)]; }

    void read(const Node& node)
    {
        for (const Node& child : node.children)
            read(child);
        m_types.of[size_t(node.id)] = typeOf(node);
    }

    std::optional<Type> typeOf(const Node& expression) const;

    const Listing& m_listing;
    NodeTypes m_types;
};

// The type of an expression whose children have theirs already.
std::optional<Type> TypeReader::typeOf(const Node& expression) const
{
    using TypeKind = Type::Kind;
    const Type whole{TypeKind::Whole, 0, false};
    const auto part = [&](int i) { return of(expression.children[size_t(i)]); };
    const auto declared = [&](const QString& name, bool function) -> std::optional<Type> {
        const auto found = m_listing.types.constFind(name);
        // A function's name read as a value, or a variable's name that is called, has no type
        // here. The result drops the function mark, as it is the type of what the call returns.
        if (found == m_listing.types.constEnd() || found->function != function)
            return std::nullopt;
        return Type{found->kind, found->indirection, false, found->arrays, found->words};
    };
    const auto pointedTo = [](const std::optional<Type>& pointer) -> std::optional<Type> {
        if (!pointer || pointer->indirection == 0)
            return std::nullopt;
        // Bit 0 of arrays tells whether the outermost level is an array, so one level less is one
        // shift to the right: int a[2][3] has indirection 2 and bits 11, a[0] has 1 and 1.
        return Type{pointer->kind, pointer->indirection - 1, false, pointer->arrays >> 1, pointer->words};
    };
    // An array read as a value is the address of its first element.
    const auto decayed = [](std::optional<Type> type) {
        if (type)
            type->arrays &= ~quint32(1);
        return type;
    };
    const auto arithmetic = [](const std::optional<Type>& type) {
        return type && type->indirection == 0 && type->kind != TypeKind::Other;
    };
    const QString& op = expression.text;
    switch (expression.kind) {
    case Kind::Number: {
        // Hexadecimal is ruled out first because e is one of its digits: 0x1e is whole, 1e3 is
        // floating.
        const bool floating = !op.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) &&
                              (op.contains(QLatin1Char('.')) || op.contains(QLatin1Char('e'), Qt::CaseInsensitive));
        return Type{floating ? TypeKind::Floating : TypeKind::Whole, 0, false};
    }
    case Kind::Character:
        return whole;
    case Kind::String:
        return Type{TypeKind::Whole, 1, false, 1};
    case Kind::Name:
        return declared(op, false);
    case Kind::Member:
    // A member is looked up by its name alone, whatever structure stands before it.
    case Kind::Arrow:
        return declared(op, false);
    case Kind::Call:
        return expression.children[0].kind == Kind::Name ? declared(expression.children[0].text, true) : std::nullopt;
    case Kind::Index: {
        const auto array = part(0);
        // Either side may be the pointer, as C reads 0[a] like a[0].
        return array && array->indirection > 0 ? pointedTo(array) : pointedTo(part(1));
    }
    case Kind::Prefix: {
        const auto operand = part(0);
        if (op == u"*")
            return pointedTo(operand);
        // The new outermost level is a plain address, so the array bits move up and bit 0 is
        // clear: for int a[3], &a has indirection 2 and bits 10.
        if (op == u"&")
            return operand ? std::optional<Type>(Type{operand->kind, operand->indirection + 1, false,
                                                      (operand->arrays << 1) & ~quint32(1), operand->words})
                           : std::nullopt;
        if (op == u"!" || op == u"sizeof")
            return whole;
        if (op == u"++" || op == u"--")
            return operand;
        return arithmetic(operand) && (op != u"~" || operand->kind == TypeKind::Whole) ? operand : std::nullopt;
    }
    case Kind::Postfix:
    case Kind::Assignment:
        return part(0);
    case Kind::Comma:
        return decayed(part(1));
    case Kind::Cast:
    case Kind::SizeofType: {
        if (expression.kind == Kind::SizeofType)
            return whole;
        const QStringList words = op.split(QLatin1Char(' '));
        // The text of a cast is its words joined by blanks, so "unsigned char *" counts one star.
        const int stars = int(words.count(QStringLiteral("*")));
        if (words.contains(QStringLiteral("float")) || words.contains(QStringLiteral("double")))
            return Type{TypeKind::Floating, stars, false};
        const bool other = words.contains(QStringLiteral("void")) || words.contains(QStringLiteral("struct")) ||
                           words.contains(QStringLiteral("union")) || words.contains(QStringLiteral("enum"));
        return Type{other ? TypeKind::Other : TypeKind::Whole, stars, false};
    }
    case Kind::Conditional: {
        const auto first = part(1);
        const auto second = part(2);
        if (first && second && *first == *second)
            return decayed(first);
        if (arithmetic(first) && arithmetic(second))
            return Type{first->kind == TypeKind::Floating || second->kind == TypeKind::Floating ? TypeKind::Floating
                                                                                                : TypeKind::Whole,
                        0, false};
        return std::nullopt;
    }
    case Kind::Binary: {
        if (binaryLevel(op) <= 11 || op == u"%")
            return whole;  // a comparison, && ||, the bit operators and the shifts, a remainder: whole numbers
        const auto left = part(0);
        const auto right = part(1);
        if (!left || !right)
            return std::nullopt;
        // A pointer plus or minus a number keeps the pointer's type, the difference of two
        // pointers is whole, and 1-p or p*2 has no type.
        if (left->indirection > 0 || right->indirection > 0) {
            if (op == u"+" && left->indirection > 0 && right->indirection == 0)
                return decayed(left);
            if (op == u"+" && right->indirection > 0 && left->indirection == 0)
                return decayed(right);
            if (op == u"-" && left->indirection > 0)
                return right->indirection > 0 ? std::optional<Type>(whole) : decayed(left);
            return std::nullopt;
        }
        if (!arithmetic(left) || !arithmetic(right))
            return std::nullopt;
        return left->kind == TypeKind::Floating || right->kind == TypeKind::Floating
                   ? Type{TypeKind::Floating, 0, false}
                   : whole;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

NodeTypes typesOf(const Node& tree, const Listing& listing)
{
    return TypeReader(tree, listing).types();
}

std::optional<Type> typeOf(const Node& expression, const Listing& listing)
{
    return typesOf(expression, listing).of[size_t(expression.id)];
}

}  // namespace canonical_c
