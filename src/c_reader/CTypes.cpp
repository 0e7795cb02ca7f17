#include "c_reader/CTypes.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace canonical_c {

namespace {

using namespace Qt::Literals::StringLiterals;
using Kind = Node::Kind;
using TypeKind = Type::Kind;

// The greatest id of a tree's nodes.
int greatestId(const Node& node)
{
    int greatest = node.id;
    for (const Node& child : node.children)
        greatest = std::max(greatest, greatestId(child));
    return greatest;
}

// What a value of a type is, as C's constraints tell the sorts apart: read as a value, an array is a pointer
// to its first element and a function a pointer to it.
enum class Sort { Unknown, Integer, Floating, Pointer, Structure, Void };

// The spelling of a type's words (CListing.h), or of a cast's type name without its stars.
QString spelled(const QString& words)
{
    return spelledType(words.split(u' ', Qt::SkipEmptyParts));
}

Sort sortOf(const std::optional<Type>& type)
{
    if (!type)
        return Sort::Unknown;
    if (type->function || type->indirection > 0)
        return Sort::Pointer;
    switch (type->kind) {
    case TypeKind::Whole:
        return Sort::Integer;
    case TypeKind::Floating:
        return Sort::Floating;
    case TypeKind::Other:
        break;
    }
    if (type->words.startsWith(u"struct "_s) || type->words.startsWith(u"union "_s))
        return Sort::Structure;
    return type->words == u"void" ? Sort::Void : Sort::Unknown;
}

bool isArithmetic(Sort sort)
{
    return sort == Sort::Integer || sort == Sort::Floating;
}

// Whether a known sort is not one of those that C allows there; an unknown sort may be any.
bool refused(Sort sort, std::initializer_list<Sort> allowed)
{
    return sort != Sort::Unknown && std::find(allowed.begin(), allowed.end(), sort) == allowed.end();
}

// Whether a known sort is no number (an integer or a floating one), no integer, no scalar (a number or a
// pointer: what a condition, ! && || and a comparison with 0 take).
bool noNumber(Sort sort)
{
    return refused(sort, {Sort::Integer, Sort::Floating});
}

bool noInteger(Sort sort)
{
    return refused(sort, {Sort::Integer});
}

bool noScalar(Sort sort)
{
    return refused(sort, {Sort::Integer, Sort::Floating, Sort::Pointer});
}

// An arithmetic type by its spelling: whole or floating, with that spelling as its words.
Type arithmetic(const QString& spelling, TypeKind kind)
{
    return Type{kind, 0, false, 0, spelling};
}

// The type of a value of an integer type after the integer promotions: char and short (signed or not) are read
// as int, as int holds all their values; a type of unknown size stays unknown in size.
Type promoted(const Type& type)
{
    const QString spelling = spelled(type.words);
    const int rank = rankOf(spelling);
    return arithmetic(rank == 0 ? QString() : rank < 3 ? u"int"_s : spelling, TypeKind::Whole);
}

// The type of the values of two arithmetic operands after the usual arithmetic conversions; its words empty
// where their sizes leave it open (long and unsigned int: long where long has 64 bits, unsigned long where it
// has 32).
Type converted(const Type& left, const Type& right)
{
    if (left.kind == TypeKind::Floating || right.kind == TypeKind::Floating) {
        const int one = left.kind == TypeKind::Floating ? rankOf(spelled(left.words)) : 0;
        const int other = right.kind == TypeKind::Floating ? rankOf(spelled(right.words)) : 0;
        const bool known =
            (left.kind != TypeKind::Floating || one > 0) && (right.kind != TypeKind::Floating || other > 0);
        return arithmetic(known ? spelled(one >= other ? left.words : right.words) : QString(), TypeKind::Floating);
    }
    const QString one = promoted(left).words;
    const QString other = promoted(right).words;
    if (one.isEmpty() || other.isEmpty())
        return arithmetic({}, TypeKind::Whole);
    if (one == other)
        return arithmetic(one, TypeKind::Whole);
    const bool oneUnsigned = one.startsWith(u"unsigned"_s);
    const bool otherUnsigned = other.startsWith(u"unsigned"_s);
    const int oneRank = rankOf(one);
    const int otherRank = rankOf(other);
    if (oneUnsigned == otherUnsigned)
        return arithmetic(oneRank >= otherRank ? one : other, TypeKind::Whole);
    const QString& unsignedOne = oneUnsigned ? one : other;
    const QString& signedOne = oneUnsigned ? other : one;
    const int unsignedRank = oneUnsigned ? oneRank : otherRank;
    const int signedRank = oneUnsigned ? otherRank : oneRank;
    if (unsignedRank >= signedRank)
        return arithmetic(unsignedOne, TypeKind::Whole);
    // A signed type of greater rank holds every value of the unsigned one where it is wider: long long holds
    // unsigned int; long holds it only where long has 64 bits, and no size of long holds unsigned long long.
    if (signedOne == u"long long" && unsignedOne == u"unsigned int")
        return arithmetic(signedOne, TypeKind::Whole);
    return arithmetic({}, TypeKind::Whole);
}

// The type that a pointer points to; none for another type.
std::optional<Type> pointedTo(const std::optional<Type>& pointer)
{
    if (!pointer || pointer->indirection == 0)
        return std::nullopt;
    return Type{pointer->kind, pointer->indirection - 1, false, pointer->arrays >> 1, pointer->words};
}

// A type read as a value: an array is the address of its first element.
std::optional<Type> decayed(std::optional<Type> type)
{
    if (type)
        type->arrays &= ~quint32(1);
    return type;
}

// A pointer to nothing that C knows the type of (void *).
bool isVoidPointer(const Type& type)
{
    return type.indirection == 1 && type.words == u"void" && type.arrays == 0 && !type.function;
}

// Whether a pointer cannot step, as a pointer to void or to a function has no size to step by.
bool stepless(const std::optional<Type>& pointer)
{
    return pointer && (pointer->function || isVoidPointer(*pointer));
}

// Whether two pointers point to compatible types, as far as the listing tells them: a pointer to a function never
// goes with a pointer to an object, void * among them (C defines no conversion between the two); a pointer to void
// goes with any other pointer.
bool compatiblePointers(const Type& one, const Type& other)
{
    if (one.function != other.function)
        return false;
    if (one.function || one.words.isEmpty() || other.words.isEmpty() || isVoidPointer(one) || isVoidPointer(other))
        return true;
    return one.indirection == other.indirection && (one.arrays & ~quint32(1)) == (other.arrays & ~quint32(1)) &&
           spelled(one.words) == spelled(other.words);
}

// The type that a type name (of a cast or a declaration: its words, then its stars) names; none when it names
// no type of C.
std::optional<Type> namedType(const QString& name, int arrays = 0)
{
    QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    const int stars = int(words.removeAll(u"*"_s));
    const QString spelling = spelledType(words);
    if (spelling.isEmpty())
        return std::nullopt;
    const int rank = rankOf(spelling);
    const TypeKind kind = rank > 5 ? TypeKind::Floating : rank > 0 ? TypeKind::Whole : TypeKind::Other;
    return Type{kind, stars + arrays, false, arrays < 16 ? (quint32(1) << arrays) - 1 : 0, spelling};
}

// The functions of the C library that a program calls without declaring them: their names are functions
// wherever the listing declares no name so. Names that a program also uses for its own variables (time, exp,
// log, div) are left out.
bool isLibraryFunction(const QString& name)
{
    static const QStringList functions{// stdio.h
                                       "printf", "scanf", "getchar", "putchar", "gets", "puts", "fopen", "freopen",
                                       "fclose", "fgetc", "fputc", "getc", "putc", "fgets", "fputs", "fprintf",
                                       "fscanf", "feof", "ferror", "fread", "fwrite", "fseek", "ftell", "rewind",
                                       "sprintf", "sscanf", "fflush", "ungetc", "perror",
                                       // stdlib.h
                                       "malloc", "calloc", "realloc", "free", "exit", "abs", "labs", "atoi", "atof",
                                       "atol", "rand", "srand", "qsort", "strtol", "strtod",
                                       // string.h
                                       "strlen", "strcpy", "strncpy", "strcat", "strncat", "strcmp", "strncmp",
                                       "strchr", "strrchr", "strstr", "memcpy", "memmove", "memset", "memcmp", "memchr",
                                       // math.h
                                       "sin", "cos", "tan", "asin", "acos", "atan", "atan2", "sinh", "cosh", "tanh",
                                       "log10", "pow", "sqrt", "ceil", "floor", "fabs", "fmod",
                                       // ctype.h
                                       "isalpha", "isdigit", "isalnum", "isspace", "isupper", "islower", "isprint",
                                       "ispunct", "iscntrl", "isxdigit", "toupper", "tolower"};
    return functions.contains(name);
}

// The value of a string literal of one piece without escapes, between its quotes; none for another.
std::optional<QString> plainLiteral(const Node& literal)
{
    const QString& text = literal.text;
    if (literal.kind != Kind::String || text.size() < 2 || !text.startsWith(u'"') || !text.endsWith(u'"'))
        return std::nullopt;
    const QString inner = text.mid(1, text.size() - 2);
    if (inner.contains(u'"') || inner.contains(u'\\'))
        return std::nullopt;
    return inner;
}

// Whether a mode of fopen is one that C lists (C11 7.21.5.3): r, w or a, then b, +, or b and + in either order,
// and the modes of w that end with x. Any other mode is undefined, the "t" of a text mode that some libraries take
// ("rt", "wt") included: C's text mode is the mode without b.
bool isFileMode(const QString& mode)
{
    static const QRegularExpression modes(QStringLiteral("^[rwa](\\+?b?|b\\+)$|^w(b?|\\+b?|b\\+)x$"));
    return modes.match(mode).hasMatch();
}

// The object that an expression designates, written out, where its writing tells it: no call, step or
// assignment inside it. Two such writings that are one are one object.
std::optional<QString> objectOf(const Node& node)
{
    switch (node.kind) {
    case Kind::Name:
    case Kind::Number:
    case Kind::Character:
    case Kind::String:
        return node.text;
    case Kind::Member:
    case Kind::Arrow:
    case Kind::Prefix:
    case Kind::Cast:
    case Kind::Binary:
    case Kind::Index: {
        if (node.kind == Kind::Prefix && (node.text == u"++" || node.text == u"--" || node.text == u"sizeof"))
            return std::nullopt;
        QStringList parts{QString::number(int(node.kind)), node.text};
        for (const Node& child : node.children) {
            const auto part = objectOf(child);
            if (!part)
                return std::nullopt;
            parts << *part;
        }
        return u'(' + parts.join(u' ') + u')';
    }
    default:
        return std::nullopt;
    }
}

// Finds what C leaves undefined between two sequence points: an object modified twice (by an assignment, ++ or
// --), or modified and also read other than to work out the value that the assignment stores (a[i]=i++, i+i++).
// What the first operand of && || ?: and the comma, and the arguments of a call, do is done at the sequence point
// after them; what the other operands do counts with what is around them, and the operands of every other
// operator are unsequenced among themselves.
class Modifications {
public:
    bool undefined = false;

    // The full expressions of a tree, each read on its own.
    void readStatements(const Node& node)
    {
        if (isExpression(node.kind)) {
            accessed(node);
            return;
        }
        for (const Node& child : node.children)
            readStatements(child);
    }

private:
    // The objects that an expression modifies and reads, that no sequence point inside it parts from what is
    // around it.
    struct Access {
        QStringList written;
        QStringList read;
    };

    static bool isExpression(Kind kind)
    {
        switch (kind) {
        case Kind::Sequence:
        case Kind::ExpressionStatement:
        case Kind::Empty:
        case Kind::Block:
        case Kind::Return:
        case Kind::Break:
        case Kind::Continue:
        case Kind::If:
        case Kind::While:
        case Kind::Do:
        case Kind::For:
        case Kind::Switch:
        case Kind::Header:
        case Kind::Declaration:
        case Kind::Declarator:
        case Kind::Parameters:
            return false;
        default:
            return true;
        }
    }

    static bool designates(const Node& node)
    {
        return node.kind == Kind::Name || node.kind == Kind::Index || node.kind == Kind::Member ||
               node.kind == Kind::Arrow || (node.kind == Kind::Prefix && node.text == u"*");
    }

    static void add(QStringList& into, const QStringList& more)
    {
        for (const QString& object : more) {
            if (!into.contains(object))
                into << object;
        }
    }

    static bool meet(const QStringList& one, const QStringList& other)
    {
        return std::any_of(one.begin(), one.end(), [&](const QString& object) { return other.contains(object); });
    }

    // Joins the access of an operand to that of the operands unsequenced with it.
    void join(Access& into, const Access& more)
    {
        if (meet(into.written, more.written) || meet(into.written, more.read) || meet(into.read, more.written))
            undefined = true;
        add(into.written, more.written);
        add(into.read, more.read);
    }

    // What the operands of a node do, unsequenced among themselves, and its own read where it reads an object.
    Access operands(const Node& node, bool readsItself)
    {
        Access access;
        for (const Node& child : node.children)
            join(access, accessed(child));
        if (readsItself && designates(node)) {
            if (const auto object = objectOf(node))
                add(access.read, {*object});
        }
        return access;
    }

    // An object that an assignment or a step stores into: what its operands do, and the object itself.
    Access stored(const Node& target)
    {
        // Its place is worked out (a[i] reads i), its value is not read.
        Access access = designates(target) ? operands(target, false) : accessed(target);
        if (const auto object = objectOf(target))
            add(access.written, {*object});
        return access;
    }

    Access accessed(const Node& node)
    {
        if (node.kind == Kind::SizeofType || (node.kind == Kind::Prefix && node.text == u"sizeof"))
            return {};
        if (node.kind == Kind::Call) {
            // A call is a sequence point after its arguments, which are unsequenced among themselves.
            operands(node, false);
            return {};
        }
        if (node.kind == Kind::Comma || node.kind == Kind::Conditional ||
            (node.kind == Kind::Binary && (node.text == u"&&" || node.text == u"||"))) {
            // A sequence point after the first operand; what the later ones do (either value of ?:) is unsequenced
            // with what is around.
            accessed(node.children[0]);
            Access access;
            for (size_t i = 1; i < node.children.size(); ++i) {
                const Access later = accessed(node.children[i]);
                add(access.written, later.written);
                add(access.read, later.read);
            }
            return access;
        }
        if (node.kind == Kind::Prefix && node.text == u"&")
            return designates(node.children[0]) ? operands(node.children[0], false) : accessed(node.children[0]);
        if ((node.kind == Kind::Prefix && (node.text == u"++" || node.text == u"--")) || node.kind == Kind::Postfix)
            return stored(node.children[0]);
        if (node.kind == Kind::Assignment) {
            // The value may read the object that it is stored into: that read works out what is stored.
            Access access = stored(node.children[0]);
            Access value = accessed(node.children[1]);
            if (const auto object = objectOf(node.children[0]))
                value.read.removeAll(*object);
            join(access, value);
            return access;
        }
        return operands(node, true);
    }
};

// What the reader knows of each expression besides its type.
struct Typed {
    std::optional<Type> type;  // a function designator's has `function` set
    bool lvalue = false;       // it designates an object, by the way it is written
    bool maybeLvalue = false;  // it may: a name that the listing does not declare may be a variable's
    bool null = false;         // a null pointer constant: an integer constant 0, also cast to void *, or NULL
    bool library = false;      // a function of the C library that the listing does not declare
};

// Reads the types of a tree's expressions from its leaves up, by C's rules, and whether C allows each
// operator and statement with the types of its operands: where an operand's type is known and C refuses it,
// the tree is no C.
class TypeReader {
public:
    TypeReader(const Node& tree, const Listing& listing) : m_listing(listing)
    {
        const size_t count = size_t(greatestId(tree)) + 1;
        m_typed.resize(count);
        m_types.of.resize(count);
        m_types.held.resize(count, false);
        m_types.overflows.resize(count, false);
        m_types.declared.resize(count, false);
        read(tree);
        for (size_t i = 0; i < count; ++i) {
            const std::optional<Type>& type = m_typed[i].type;
            if (type && !type->function)
                m_types.of[i] = type;
        }
    }

    NodeTypes types() && { return std::move(m_types); }

private:
    const Typed& of(const Node& node) const { return m_typed[size_t(node.id)]; }
    const Typed& part(const Node& node, int i) const { return of(node.children[size_t(i)]); }
    Sort sortOfPart(const Node& node, int i) const { return sortOf(part(node, i).type); }

    void refuse() { m_types.isC = false; }
    void refuseIf(bool condition)
    {
        if (condition)
            refuse();
    }

    void read(const Node& node)
    {
        bool declared = true;
        for (const Node& child : node.children) {
            read(child);
            declared = declared && m_types.declared[size_t(child.id)];
        }
        m_typed[size_t(node.id)] = typed(node);
        if (node.kind == Kind::Name)
            declared = declared && this->declared(node.text).has_value();
        else if (node.kind == Kind::Member || node.kind == Kind::Arrow)
            declared = declared && member(node).has_value();
        else if (node.kind == Kind::Cast || node.kind == Kind::SizeofType)
            declared = declared && knownTag(node.text);
        else if (node.kind == Kind::Call)
            declared = declared && m_typed[size_t(node.children[0].id)].type &&
                       m_typed[size_t(node.children[0].id)].type->function;
        m_types.declared[size_t(node.id)] = declared;
    }

    // What the listing declares of a name; of a variable, never of a name that it declares as a member alone.
    std::optional<Type> declared(const QString& name, bool variable = true) const
    {
        const auto found = m_listing.types.constFind(name);
        if (found == m_listing.types.constEnd() || (variable && m_listing.members.contains(name)))
            return std::nullopt;
        return *found;
    }

    // The structure whose member a member access names: of the structure itself, or of the one its pointer points to.
    std::optional<Type> structureOf(const Node& access) const
    {
        return access.kind == Kind::Member ? part(access, 0).type : pointedTo(decayed(part(access, 0).type));
    }

    // The members of that structure, where the listing defines it whole; none where it does not.
    const QStringList* membersOf(const Node& access) const
    {
        const std::optional<Type> structure = structureOf(access);
        const auto found =
            structure ? m_listing.structures.constFind(spelled(structure->words)) : m_listing.structures.constEnd();
        return found == m_listing.structures.constEnd() ? nullptr : &*found;
    }

    // What the listing declares of the member that a member access names: only of a member that the structure
    // it defines has.
    std::optional<Type> member(const Node& access) const
    {
        const QStringList* members = membersOf(access);
        return members && members->contains(access.text) ? declared(access.text, false) : std::nullopt;
    }

    // Whether the listing defines a structure, union or enumeration that a type name names (by a name's type).
    bool knownTag(const QString& typeName) const
    {
        const QString tag = spelled(QString(typeName).remove(u'*'));
        if (!tag.startsWith(u"struct "_s) && !tag.startsWith(u"union "_s) && !tag.startsWith(u"enum "_s))
            return true;
        return std::any_of(m_listing.types.begin(), m_listing.types.end(),
                           [&](const Type& type) { return spelled(type.words) == tag; });
    }

    Typed typed(const Node& node);
    // Whether ++ or -- may step what is written: an object, no array, of a number or a pointer that steps.
    static bool steps(const Typed& operand);
    Typed name(const Node& node) const;
    Typed constant(const Node& node) const;
    Typed prefix(const Node& node);
    Typed binary(const Node& node);
    Typed assignment(const Node& node);
    Typed conditional(const Node& node);
    Typed cast(const Node& node);
    void declaration(const Node& node);
    // Whether a value of `value` may be assigned to an object of `target` (also as its first value).
    bool assignable(const std::optional<Type>& target, const Typed& value) const;
    // Whether a first value is a constant that the type holds: no conversion of C changes it or is undefined.
    bool holds(const Type& type, const Node& value) const;
    // Whether a first value is a constant that an arithmetic type does not hold (see NodeTypes::overflows).
    bool overflows(const Type& type, const Node& value) const;

    const Listing& m_listing;
    std::vector<Typed> m_typed;
    NodeTypes m_types;
};

bool TypeReader::steps(const Typed& operand)
{
    const bool array = operand.type && (operand.type->arrays & 1);
    return (operand.lvalue || operand.maybeLvalue) && !array && !stepless(operand.type) &&
           !noScalar(sortOf(operand.type));
}

Typed TypeReader::name(const Node& node) const
{
    Typed typed;
    typed.type = declared(node.text);
    if (!typed.type && !m_listing.types.contains(node.text)) {
        // NULL is the null pointer constant ((void *)0), and a function of the C library is a function.
        if (node.text == u"NULL") {
            typed.type = Type{TypeKind::Other, 1, false, 0, u"void"_s};
            typed.null = true;
            return typed;
        }
        if (isLibraryFunction(node.text)) {
            typed.type = Type{TypeKind::Other, 0, true, 0, {}};
            typed.library = true;
            return typed;
        }
        // main is the program's function, declared with a type or without one.
        if (node.text == u"main") {
            typed.type = Type{TypeKind::Whole, 0, true, 0, u"int"_s};
            return typed;
        }
    }
    typed.lvalue = typed.type && (!typed.type->function || typed.type->variable);
    typed.maybeLvalue = !typed.type;
    return typed;
}

Typed TypeReader::constant(const Node& node) const
{
    Typed typed;
    const QString& type = node.constant.type;
    const int rank = rankOf(type);
    typed.type = arithmetic(type, rank > 5 ? TypeKind::Floating : TypeKind::Whole);
    if (rank == 0)
        typed.type->kind = node.constant.real ? TypeKind::Floating : TypeKind::Whole;
    typed.null = node.constant.integer == 0u;
    return typed;
}

Typed TypeReader::prefix(const Node& node)
{
    const Typed& operand = part(node, 0);
    const Sort sort = sortOf(operand.type);
    const QString& op = node.text;
    Typed typed;
    if (op == u"*") {
        refuseIf(refused(sort, {Sort::Pointer}));
        if (operand.type && operand.type->function) {
            // What a pointer to a function points to is the function, itself a pointer to it as a value.
            typed.type = operand.type;
            typed.type->variable = false;
        } else {
            typed.type = pointedTo(operand.type);
            typed.lvalue = true;
        }
    } else if (op == u"&") {
        refuseIf(!operand.lvalue && !operand.maybeLvalue && !(operand.type && operand.type->function));
        // The address of a function is the function as a value; that of a variable that holds one is unknown.
        if (operand.type && operand.type->function && !operand.type->variable)
            typed.type = operand.type;
        else if (operand.type && !operand.type->function)
            typed.type = Type{operand.type->kind, operand.type->indirection + 1, false,
                              (operand.type->arrays << 1) & ~quint32(1), operand.type->words};
    } else if (op == u"++" || op == u"--") {
        refuseIf(!steps(operand));
        typed.type = operand.type;
    } else if (op == u"sizeof") {
        refuseIf((operand.type && operand.type->function && !operand.type->variable) || sort == Sort::Void);
        typed.type = arithmetic({}, TypeKind::Whole);
    } else if (op == u"!") {
        refuseIf(noScalar(sort));
        typed.type = arithmetic(u"int"_s, TypeKind::Whole);
    } else {
        // + and - of a number, ~ of a whole number, each after the integer promotions.
        refuseIf(op == u"~" ? noInteger(sort) : noNumber(sort));
        if (sort == Sort::Integer)
            typed.type = promoted(*operand.type);
        else if (sort == Sort::Floating)
            typed.type = operand.type;
    }
    return typed;
}

Typed TypeReader::binary(const Node& node)
{
    const QString& op = node.text;
    const Typed& leftTyped = part(node, 0);
    const Typed& rightTyped = part(node, 1);
    const std::optional<Type> left = decayed(leftTyped.type);
    const std::optional<Type> right = decayed(rightTyped.type);
    const Sort one = sortOf(left);
    const Sort other = sortOf(right);
    const bool pointers = one == Sort::Pointer && other == Sort::Pointer;
    const auto known = [&] { return one != Sort::Unknown && other != Sort::Unknown; };
    Typed typed;
    const Type integer = arithmetic(u"int"_s, TypeKind::Whole);
    if (op == u"&&" || op == u"||") {
        refuseIf(noScalar(one) || noScalar(other));
        typed.type = integer;
        return typed;
    }
    if (isComparison(op)) {
        const bool equality = op == u"==" || op == u"!=";
        refuseIf(noScalar(one) || noScalar(other));
        // A pointer is compared with a pointer to a compatible type, and for equality also with a null pointer
        // constant; never with another number.
        const bool pointerAndNumber =
            (one == Sort::Pointer && isArithmetic(other)) || (other == Sort::Pointer && isArithmetic(one));
        const bool pointerAndNull =
            (one == Sort::Pointer && rightTyped.null) || (other == Sort::Pointer && leftTyped.null);
        refuseIf(pointerAndNumber && !(equality && pointerAndNull));
        // A null pointer points to no object, which an order of pointers compares: no relational comparison
        // takes it.
        const bool nullPointer = (leftTyped.null && (one == Sort::Pointer || other == Sort::Pointer)) ||
                                 (rightTyped.null && (one == Sort::Pointer || other == Sort::Pointer));
        refuseIf(!equality && nullPointer);
        refuseIf(pointers && !leftTyped.null && !rightTyped.null && !compatiblePointers(*left, *right));
        // Functions have no order: only pointers to objects are compared by < <= > >=.
        refuseIf(!equality && ((left && left->function) || (right && right->function)));
        typed.type = integer;
        return typed;
    }
    const bool wholeOnly = op == u"%" || op == u"<<" || op == u">>" || op == u"&" || op == u"^" || op == u"|";
    if (wholeOnly) {
        refuseIf(noInteger(one) || noInteger(other));
        if (one == Sort::Integer && other == Sort::Integer)
            typed.type = op == u"<<" || op == u">>" ? promoted(*left) : converted(*left, *right);
        else
            typed.type = arithmetic({}, TypeKind::Whole);
        return typed;
    }
    // + - * /
    if (op == u"*" || op == u"/") {
        refuseIf(noNumber(one) || noNumber(other));
    } else if (op == u"+") {
        refuseIf(noScalar(one) || noScalar(other) || pointers || (one == Sort::Pointer && other == Sort::Floating) ||
                 (other == Sort::Pointer && one == Sort::Floating) || stepless(left) || stepless(right));
    } else {
        refuseIf(noScalar(one) || noScalar(other) || (isArithmetic(one) && other == Sort::Pointer) ||
                 (one == Sort::Pointer && other == Sort::Floating) ||
                 (pointers && !compatiblePointers(*left, *right)) || stepless(left) || stepless(right));
    }
    if (!known())
        return typed;
    if (one == Sort::Pointer && other == Sort::Pointer)
        typed.type = arithmetic({}, TypeKind::Whole);  // a difference of pointers: ptrdiff_t, of no fixed size
    else if (one == Sort::Pointer)
        typed.type = left;
    else if (other == Sort::Pointer)
        typed.type = right;
    else if (isArithmetic(one) && isArithmetic(other))
        typed.type = converted(*left, *right);
    return typed;
}

bool TypeReader::assignable(const std::optional<Type>& target, const Typed& value) const
{
    const Sort to = sortOf(target);
    const std::optional<Type> from = decayed(value.type);
    const Sort sort = sortOf(from);
    if (to == Sort::Unknown || sort == Sort::Unknown)
        return to != Sort::Void && sort != Sort::Void;
    switch (to) {
    case Sort::Integer:
    case Sort::Floating:
        return isArithmetic(sort);
    case Sort::Pointer:
        return value.null || (sort == Sort::Pointer && compatiblePointers(*target, *from));
    case Sort::Structure:
        return sort == Sort::Structure && spelled(target->words) == spelled(from->words);
    default:
        return false;
    }
}

Typed TypeReader::assignment(const Node& node)
{
    const Typed& target = part(node, 0);
    const Typed& value = part(node, 1);
    const QString& op = node.text;
    const Sort to = sortOf(target.type);
    const Sort sort = sortOf(decayed(value.type));
    // Only an object that is no array may be assigned to.
    refuseIf((!target.lvalue && !target.maybeLvalue) || (target.type && (target.type->arrays & 1)) ||
             (target.type && target.type->function && !target.type->variable));
    if (op == u"=") {
        refuseIf(!assignable(target.type, value));
    } else if (op == u"+=" || op == u"-=") {
        refuseIf(noScalar(to) || stepless(target.type) ||
                 (to == Sort::Pointer ? noInteger(sort) : isArithmetic(to) && noNumber(sort)));
    } else if (op == u"*=" || op == u"/=") {
        refuseIf(noNumber(to) || noNumber(sort));
    } else {
        refuseIf(noInteger(to) || noInteger(sort));
    }
    Typed typed;
    typed.type = target.type;
    return typed;
}

Typed TypeReader::conditional(const Node& node)
{
    refuseIf(noScalar(sortOfPart(node, 0)));
    const Typed& whenTrue = part(node, 1);
    const Typed& whenFalse = part(node, 2);
    const std::optional<Type> first = decayed(whenTrue.type);
    const std::optional<Type> second = decayed(whenFalse.type);
    const Sort one = sortOf(first);
    const Sort other = sortOf(second);
    Typed typed;
    if (one == Sort::Unknown || other == Sort::Unknown)
        return typed;
    if (isArithmetic(one) && isArithmetic(other)) {
        typed.type = converted(*first, *second);
    } else if ((one == Sort::Pointer && whenFalse.null) || (other == Sort::Pointer && whenTrue.null)) {
        typed.type = one == Sort::Pointer && whenFalse.null ? first : second;
    } else if (one == Sort::Pointer && other == Sort::Pointer) {
        refuseIf(!compatiblePointers(*first, *second));
        typed.type = isVoidPointer(*first) ? first : second;
    } else if (one == Sort::Structure && other == Sort::Structure) {
        refuseIf(spelled(first->words) != spelled(second->words));
        typed.type = first;
    } else {
        refuseIf(one != other || one != Sort::Void);
        typed.type = first;
    }
    return typed;
}

Typed TypeReader::cast(const Node& node)
{
    const std::optional<Type> type = namedType(node.text);
    refuseIf(!type);
    Typed typed;
    typed.type = type;
    const Typed& operand = part(node, 0);
    const Sort to = sortOf(type);
    const Sort from = sortOf(decayed(operand.type));
    // A cast to void takes any value; a cast to a number or a pointer takes a number or a pointer, never a
    // floating number for a pointer or the other way round; nothing is cast to a structure.
    if (to == Sort::Void || !type)
        return typed;
    refuseIf(to == Sort::Structure || noScalar(from) || (to == Sort::Pointer && from == Sort::Floating) ||
             (to == Sort::Floating && from == Sort::Pointer));
    // C defines no conversion of a function's address to a pointer to an object or to a number (a type name of a
    // cast names no function).
    refuseIf(operand.type && operand.type->function);
    typed.null = type && isVoidPointer(*type) && operand.null;
    return typed;
}

bool TypeReader::holds(const Type& type, const Node& value) const
{
    // The constant, its signs and brackets aside, and whether the signs negate it.
    const Node* constant = &value;
    bool negative = false;
    while (constant->kind == Kind::Prefix && (constant->text == u"+" || constant->text == u"-")) {
        negative = negative != (constant->text == u"-");
        constant = &constant->children[0];
    }
    if (constant->kind != Kind::Number && constant->kind != Kind::Character)
        return false;
    const QString spelling = spelled(type.words);
    const int rank = rankOf(spelling);
    if (type.indirection > 0 || rank == 0)
        return false;
    const Constant& written = constant->constant;
    // An unsigned constant negated is another constant, of its own type.
    if (negative && written.type.startsWith(u"unsigned"_s))
        return false;
    // A byte of a char that may be signed holds in char and in a signed type wider than it, as either value;
    // another character constant is an int of a value that the compiler gives it, which int, long and long
    // long hold.
    const bool isSigned = !spelling.startsWith(u"unsigned"_s);
    if (written.byte)
        return spelling == u"char" || (rank >= 2 && rank <= 5 && isSigned);
    if (constant->kind == Kind::Character && !written.integer)
        return rank >= 3 && rank <= 5 && isSigned && !negative;
    double real = 0;
    if (written.integer)
        real = double(*written.integer);
    else if (written.real)
        real = *written.real;
    else
        return false;
    if (negative)
        real = -real;
    if (rank > 5) {
        // A floating type holds a value within its range.
        const double greatest =
            spelling == u"float" ? double(std::numeric_limits<float>::max()) : std::numeric_limits<double>::max();
        return std::fabs(real) <= greatest;
    }
    // A whole type holds a whole value within its range, as its sizes give it wherever the program runs (char
    // as signed char, which an unsigned char takes modulo 256, long of 32 bits); a floating value is cut to its
    // whole part, which must be in that range too.
    const bool isUnsigned = spelling.startsWith(u"unsigned"_s);
    static const double bits[] = {0, 8, 16, 32, 32, 64};
    const double width = bits[rank];
    const double least = isUnsigned ? 0 : -std::pow(2.0, width - 1);
    const double most = isUnsigned ? std::pow(2.0, width) - 1 : std::pow(2.0, width - 1) - 1;
    const double whole = std::trunc(real);
    return whole >= least && whole <= most;
}

bool TypeReader::overflows(const Type& type, const Node& value) const
{
    const Node* constant = &value;
    while (constant->kind == Kind::Prefix && (constant->text == u"+" || constant->text == u"-"))
        constant = &constant->children[0];
    return (constant->kind == Kind::Number || constant->kind == Kind::Character) && type.indirection == 0 &&
           rankOf(spelled(type.words)) > 0 && !holds(type, value);
}

void TypeReader::declaration(const Node& node)
{
    const QString spelling = spelled(node.text);
    refuseIf(spelling.isEmpty());
    QStringList names;  // a declaration declares each of its names once
    for (const Node& declarator : node.children) {
        QStringList parts = declarator.text.split(u' ', Qt::SkipEmptyParts);
        for (const QString& part : std::as_const(parts)) {
            if (part.front().isLetter() || part.front() == u'_') {
                if (part != u"const" && part != u"volatile") {
                    refuseIf(names.contains(part));
                    names << part;
                    break;
                }
            }
        }
        const qsizetype group = parts.indexOf(u"("_s);
        if (group >= 0) {
            // A pointer to a function, (*p)(...), returning what the type words and the stars before it say; a
            // pointer to such a pointer is not followed.
            const int stars = int(std::count(parts.begin(), parts.begin() + group, u"*"_s));
            const auto returned = namedType(node.text + QString(u" *"_s).repeated(stars));
            if (!returned || parts.value(group + 1) != u"*"_s || parts.value(group + 3) != u")"_s ||
                declarator.children.empty())
                continue;
            const Type pointer{returned->kind, returned->indirection, true, 0, returned->words, true};
            refuseIf(!assignable(pointer, of(declarator.children[0])));
            continue;
        }
        const int stars = int(std::count(parts.begin(), parts.end(), u"*"_s));
        const int arrays = int(std::count(parts.begin(), parts.end(), u"["_s));
        const auto type = namedType(node.text + QString(u" *"_s).repeated(stars), arrays);
        refuseIf(type && type->words == u"void" && type->indirection == 0);
        if (declarator.children.empty() || !type)
            continue;
        const Node& value = declarator.children[0];
        if (arrays > 0) {
            // An array takes a first value only as a string literal of its characters.
            refuseIf(arrays > 1 || value.kind != Kind::String || !type->words.endsWith(u"char"_s));
            continue;
        }
        refuseIf(!assignable(type, of(value)));
        m_types.held[size_t(declarator.id)] = holds(*type, value);
        m_types.overflows[size_t(declarator.id)] = overflows(*type, value);
    }
}

Typed TypeReader::typed(const Node& node)
{
    const auto partType = [&](int i) { return part(node, i).type; };
    Typed typed;
    switch (node.kind) {
    case Kind::Name:
        return name(node);
    case Kind::Number:
    case Kind::Character:
        return constant(node);
    case Kind::String:
        typed.type = Type{TypeKind::Whole, 1, false, 1, u"char"_s};
        typed.lvalue = true;
        return typed;
    case Kind::Member:
    case Kind::Arrow: {
        // A member of a structure, or of the structure that a pointer points to, which the structure has where
        // the listing defines it.
        const std::optional<Type> structure = structureOf(node);
        const Sort sort = sortOf(node.kind == Kind::Member ? partType(0) : decayed(partType(0)));
        refuseIf(node.kind == Kind::Member
                     ? refused(sort, {Sort::Structure})
                     : refused(sort, {Sort::Pointer}) || refused(sortOf(structure), {Sort::Structure}));
        const QStringList* members = membersOf(node);
        refuseIf(members && !members->contains(node.text));
        typed.type = member(node);
        if (typed.type && typed.type->function)
            typed.type.reset();
        typed.lvalue = node.kind == Kind::Arrow || part(node, 0).lvalue;
        typed.maybeLvalue = node.kind == Kind::Member && part(node, 0).maybeLvalue;
        return typed;
    }
    case Kind::Call: {
        // A function, or a pointer to one, is called; what the listing declares as a function returns its type.
        const std::optional<Type> function = partType(0);
        refuseIf(function && !function->function && sortOf(function) != Sort::Unknown &&
                 !(function->indirection == 1 && function->words.isEmpty()));
        if (function && function->function && !part(node, 0).library)
            typed.type = Type{function->kind, function->indirection, false, function->arrays, function->words};
        // The mode of fopen is one that C lists.
        const Node& callee = node.children[0];
        if (part(node, 0).library && (callee.text == u"fopen" || callee.text == u"freopen") &&
            node.children.size() > 2) {
            const auto mode = plainLiteral(node.children[2]);
            refuseIf(mode && !isFileMode(*mode));
        }
        return typed;
    }
    case Kind::Index: {
        const std::optional<Type> array = decayed(partType(0));
        const std::optional<Type> index = decayed(partType(1));
        const Sort one = sortOf(array);
        const Sort other = sortOf(index);
        refuseIf(refused(one, {Sort::Integer, Sort::Pointer}) || refused(other, {Sort::Integer, Sort::Pointer}) ||
                 (one == Sort::Pointer && other == Sort::Pointer) || (one == Sort::Integer && other == Sort::Integer) ||
                 stepless(array) || stepless(index));
        typed.type = one == Sort::Pointer ? pointedTo(partType(0)) : pointedTo(partType(1));
        typed.lvalue = true;
        return typed;
    }
    case Kind::Prefix:
        return prefix(node);
    case Kind::Postfix:
        refuseIf(!steps(part(node, 0)));
        typed.type = part(node, 0).type;
        return typed;
    case Kind::Binary:
        return binary(node);
    case Kind::Assignment:
        return assignment(node);
    case Kind::Conditional:
        return conditional(node);
    case Kind::Comma:
        typed.type = decayed(partType(1));
        return typed;
    case Kind::Cast:
        return cast(node);
    case Kind::SizeofType: {
        const auto elements = elementsOf(node.text);
        const auto type = elements ? namedType(elements->first) : std::nullopt;
        refuseIf(!type || (type->words == u"void" && type->indirection == 0));
        typed.type = arithmetic({}, TypeKind::Whole);
        return typed;
    }
    case Kind::If:
    case Kind::While:
        refuseIf(noScalar(sortOfPart(node, 0)));
        return typed;
    case Kind::Header:
        // if, while or switch with its condition, or for with its three parts, at the end of the text.
        if (node.text == u"switch")
            refuseIf(noInteger(sortOfPart(node, 0)));
        else
            refuseIf(noScalar(sortOfPart(node, node.text == u"for" ? 1 : 0)));
        return typed;
    case Kind::Do:
        refuseIf(noScalar(sortOfPart(node, 1)));
        return typed;
    case Kind::For:
        refuseIf(noScalar(sortOfPart(node, 1)));
        return typed;
    case Kind::Switch:
        refuseIf(noInteger(sortOfPart(node, 0)));
        return typed;
    case Kind::Declaration:
        declaration(node);
        return typed;
    default:
        return typed;
    }
}

}  // namespace

NodeTypes typesOf(const Node& tree, const Listing& listing)
{
    NodeTypes types = TypeReader(tree, listing).types();
    Modifications modifications;
    modifications.readStatements(tree);
    types.isC = types.isC && !modifications.undefined;
    return types;
}

std::optional<Type> typeOf(const Node& expression, const Listing& listing)
{
    return typesOf(expression, listing).of[size_t(expression.id)];
}

}  // namespace canonical_c
