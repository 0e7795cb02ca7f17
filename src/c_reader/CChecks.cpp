#include "c_reader/CChecks.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace canonical_c {

namespace {

using namespace Qt::Literals::StringLiterals;
using Kind = Node::Kind;

// A checked text may grow to this many times its length (and a little more); past it, it is left as written.
constexpr qsizetype Growth = 16;

// A whole type as the checks name it: the end of their names, its name in C, its greatest value as an expression
// that the compiler works out for its own sizes, and whether it is signed. char is taken as signed char, as it is
// where the programs run.
struct Whole {
    QString tag;
    QString name;
    QString greatest;
    bool isSigned = true;
};

// The whole types by their spelling (spelledType).
const QList<std::pair<QString, Whole>>& wholes()
{
    static const QList<std::pair<QString, Whole>> all{
        {u"char"_s, {u"char"_s, u"char"_s, u"((signed char)((unsigned char)~0U >> 1))"_s, true}},
        {u"signed char"_s, {u"schar"_s, u"signed char"_s, u"((signed char)((unsigned char)~0U >> 1))"_s, true}},
        {u"unsigned char"_s, {u"uchar"_s, u"unsigned char"_s, u"((unsigned char)~0U)"_s, false}},
        {u"short"_s, {u"short"_s, u"short"_s, u"((short)((unsigned short)~0U >> 1))"_s, true}},
        {u"unsigned short"_s, {u"ushort"_s, u"unsigned short"_s, u"((unsigned short)~0U)"_s, false}},
        {u"int"_s, {u"int"_s, u"int"_s, u"((int)(~0U >> 1))"_s, true}},
        {u"unsigned int"_s, {u"uint"_s, u"unsigned int"_s, u"(~0U)"_s, false}},
        {u"long"_s, {u"long"_s, u"long"_s, u"((long)(~0UL >> 1))"_s, true}},
        {u"unsigned long"_s, {u"ulong"_s, u"unsigned long"_s, u"(~0UL)"_s, false}},
        {u"long long"_s, {u"llong"_s, u"long long"_s, u"((long long)(~0ULL >> 1))"_s, true}},
        {u"unsigned long long"_s, {u"ullong"_s, u"unsigned long long"_s, u"(~0ULL)"_s, false}},
    };
    return all;
}

std::optional<Whole> wholeNamed(const QString& spelled)
{
    for (const auto& [spelling, whole] : wholes()) {
        if (spelling == spelled)
            return whole;
    }
    return std::nullopt;
}

// The whole type of a value; none for another type, or one whose words the reader does not know.
std::optional<Whole> wholeOf(const std::optional<Type>& type)
{
    if (!type || type->function || type->indirection > 0 || type->kind != Type::Kind::Whole)
        return std::nullopt;
    return wholeNamed(spelledType(type->words.split(u' ', Qt::SkipEmptyParts)));
}

bool isWhole(const std::optional<Type>& type)
{
    return type && !type->function && type->indirection == 0 && type->kind == Type::Kind::Whole;
}

bool isFloating(const std::optional<Type>& type)
{
    return type && !type->function && type->indirection == 0 && type->kind == Type::Kind::Floating;
}

// A pointer, or an array, to objects of a size: no function, no void.
bool isPointer(const std::optional<Type>& type)
{
    return type && !type->function && type->indirection > 0 &&
           !(type->indirection == 1 && type->words == u"void" && type->arrays == 0);
}

// Whether an expression is read without side effects, so that a check may read it once more.
bool pure(const Node& node)
{
    if (node.kind == Kind::Assignment || node.kind == Kind::Call || node.kind == Kind::Postfix ||
        (node.kind == Kind::Prefix && (node.text == u"++" || node.text == u"--")))
        return false;
    return std::all_of(node.children.begin(), node.children.end(), [](const Node& child) { return pure(child); });
}

// Whether a declaration gives its objects a static storage, whose first values C works out as the program compiles.
bool isStatic(const Node& node)
{
    const QStringList words = node.text.split(u' ', Qt::SkipEmptyParts);
    return node.kind == Kind::Declaration && (words.contains(u"static"_s) || words.contains(u"extern"_s));
}

// The C source of a check by its name; the names end with the tag of their whole type (Whole::tag).
QString checkSource(const QString& name)
{
    const QString ends = u"__exam_undefined();"_s;
    if (name == u"__exam_undefined")
        return u"static void __exam_undefined(void) { volatile int *__exam_none = 0; *__exam_none = 0; }"_s;
    if (name == u"__exam_reach") {
        // The index i of an element (or, not `element`, of an address) of `count` elements of `size` bytes from
        // `base`, `sign` -1 where it is taken away; without a count, within the object that the run's bounds checker
        // knows `base` to point into: a step of the pointer outside it is no pointer there, so that the step the
        // checker checks differs from the one it does not.
        return QString::fromLatin1(
            R"(static long long __exam_reach(const volatile void *__exam_base, long long __exam_i,
    unsigned long __exam_size, unsigned long __exam_count, int __exam_sign, int __exam_element)
{
    long long __exam_most = ((long long)(~0ULL >> 1)) / ((long long)__exam_size + 1);
    long long __exam_at = __exam_sign * __exam_i;
    const volatile char *__exam_first = (const volatile char *)__exam_base;
    if (__exam_i > __exam_most || __exam_i < -__exam_most)
        __exam_undefined();
    if (__exam_count > 0) {
        if (__exam_at < 0 || __exam_at > (long long)__exam_count - __exam_element)
            __exam_undefined();
        return __exam_i;
    }
    if (__exam_first + __exam_at * (long long)__exam_size !=
            (const volatile char *)((unsigned long)__exam_first + (unsigned long)(__exam_at * (long long)__exam_size)) ||
        (__exam_element && __exam_first + (__exam_at + 1) * (long long)__exam_size !=
            (const volatile char *)((unsigned long)__exam_first + (unsigned long)((__exam_at + 1) * (long long)__exam_size))))
        __exam_undefined();
    return __exam_i;
})");
    }
    if (name == u"__exam_apart") {
        // The bytes from q to p, which must point into one object.
        return QString::fromLatin1(
            R"(static long __exam_apart(const volatile void *__exam_p, const volatile void *__exam_q)
{
    long __exam_d = (const volatile char *)__exam_p - (const volatile char *)__exam_q;
    if ((const volatile char *)__exam_q + __exam_d != (const volatile char *)__exam_p)
        __exam_undefined();
    return __exam_d;
})");
    }
    const qsizetype cut = name.lastIndexOf(u'_');
    const QString kind = name.mid(7, cut - 7);  // after "__exam_"
    const QString tag = name.mid(cut + 1);
    std::optional<Whole> whole;
    for (const auto& [spelling, each] : wholes()) {
        if (each.tag == tag)
            whole = each;
    }
    if (!whole)
        return {};
    const QString& t = whole->name;
    const QString& most = whole->greatest;
    const QString least = u"(-"_s + most + u" - 1)"_s;
    const QString head = u"static "_s + t + u" "_s + name + u"("_s + t + u" __exam_a, "_s;
    const QString width = u"(long long)(sizeof("_s + t + u") * 8)"_s;
    if (kind == u"add")
        return head + t + u" __exam_b) { if ((__exam_b > 0 && __exam_a > "_s + most +
               u" - __exam_b) || (__exam_b < 0 && __exam_a < "_s + least + u" - __exam_b)) "_s + ends +
               u" return __exam_a + __exam_b; }"_s;
    if (kind == u"sub")
        return head + t + u" __exam_b) { if ((__exam_b < 0 && __exam_a > "_s + most +
               u" + __exam_b) || (__exam_b > 0 && __exam_a < "_s + least + u" + __exam_b)) "_s + ends +
               u" return __exam_a - __exam_b; }"_s;
    if (kind == u"mul")
        return head + t + u" __exam_b) { if (__exam_a > 0 ? (__exam_b > 0 ? __exam_a > "_s + most +
               u" / __exam_b : __exam_b < "_s + least + u" / __exam_a) : (__exam_b > 0 ? __exam_a < "_s + least +
               u" / __exam_b : __exam_a != 0 && __exam_b < "_s + most + u" / __exam_a)) "_s + ends +
               u" return __exam_a * __exam_b; }"_s;
    if (kind == u"div" || kind == u"mod")
        return head + t + u" __exam_b) { if (__exam_b == 0 || (__exam_b == -1 && __exam_a == "_s + least + u")) "_s +
               ends + u" return __exam_a "_s + (kind == u"div" ? u"/"_s : u"%"_s) + u" __exam_b; }"_s;
    if (kind == u"neg")
        return u"static "_s + t + u" "_s + name + u"("_s + t + u" __exam_a) { if (__exam_a == "_s + least + u") "_s +
               ends + u" return -__exam_a; }"_s;
    if (kind == u"shl" || kind == u"shr") {
        const QString sign = kind == u"shl" && whole->isSigned
                                 ? u" || __exam_a < 0 || __exam_a > ("_s + most + u" >> __exam_b)"_s
                                 : QString();
        return head + u"long long __exam_b) { if (__exam_b < 0 || __exam_b >= "_s + width + sign + u") "_s + ends +
               u" return __exam_a "_s + (kind == u"shl" ? u"<<"_s : u">>"_s) + u" __exam_b; }"_s;
    }
    if (kind == u"fits") {
        // A floating value whose whole part the type holds, as a value of the widest floating type.
        const QString low = whole->isSigned ? u"(long double)"_s + least + u" - 1.0L"_s : u"-1.0L"_s;
        return u"static long double "_s + name + u"(long double __exam_v) { if (!(__exam_v > "_s + low +
               u" && __exam_v < (long double)"_s + most + u" + 1.0L)) "_s + ends + u" return __exam_v; }"_s;
    }
    return {};
}

// Reads a filled text's own operations and writes them out with their checks.
class Checker {
public:
    Checker(const Filled& filled, const QString& text) : m_filled(filled), m_text(text) {}

    // Whether all of a node stands in the text.
    bool inside(const Node& node) const
    {
        return node.first >= m_filled.textFirst && node.last < m_filled.textEnd && node.first <= node.last;
    }

    qsizetype begin(const Node& node) const { return m_filled.tokens[size_t(node.first)].begin; }
    qsizetype end(const Node& node) const { return m_filled.tokens[size_t(node.last)].end; }

    // The node as the text writes it.
    QString source(const Node& node) const { return m_text.mid(begin(node), end(node) - begin(node)); }

    // The node written out with the checks of its operations; `address`: where its value is an address that no one
    // reads through (the operand of &).
    QString render(const Node& node, bool address = false)
    {
        switch (node.kind) {
        case Kind::Binary:
            return binary(node);
        case Kind::Prefix:
            return prefix(node, address);
        case Kind::Postfix:
            return stepped(node);
        case Kind::Index:
            return index(node, address);
        case Kind::Assignment:
            return assignment(node);
        case Kind::Cast:
            return cast(node);
        case Kind::SizeofType:
            return source(node);
        case Kind::Declaration:
            return declaration(node);
        default:
            return splice(node);
        }
    }

    // The names of the checks called, in the order of their first call.
    const QStringList& called() const { return m_called; }

private:
    std::optional<Type> typeOf(const Node& node) const { return m_filled.types.of[size_t(node.id)]; }

    // The node as written, each of its children written out with its checks.
    QString splice(const Node& node, bool address = false)
    {
        QString out;
        qsizetype at = begin(node);
        for (const Node& child : node.children) {
            if (child.first > child.last || begin(child) < at)
                continue;
            out += m_text.mid(at, begin(child) - at) + render(child, address);
            at = end(child);
        }
        return out + m_text.mid(at, end(node) - at);
    }

    QString call(const QString& name, const QStringList& arguments)
    {
        for (const QString& used : {u"__exam_undefined"_s, name}) {
            if (!m_called.contains(used))
                m_called << used;
        }
        return name + u'(' + arguments.join(u", "_s) + u')';
    }

    // The check of the index i of a pointer's element or address, written out: the array's length where the
    // pointer is an array that the text names.
    QString reach(const Node& pointer, const QString& written, const QString& index, bool backward, bool element)
    {
        const QString own = source(pointer);
        const auto type = typeOf(pointer);
        const QString count =
            type && (type->arrays & 1) ? u"sizeof ("_s + own + u") / sizeof *("_s + own + u')' : u"0"_s;
        return call(u"__exam_reach"_s, {written, index, u"sizeof *("_s + own + u')', count, backward ? u"-1"_s : u"1"_s,
                                        element ? u"1"_s : u"0"_s});
    }

    // The pointer and the whole number of a sum or an index, pointer first; none for another one, and where the
    // pointer is not read without side effects.
    std::optional<std::pair<const Node*, const Node*>> stepOf(const Node& one, const Node& other, bool either) const
    {
        if (isPointer(typeOf(one)) && isWhole(typeOf(other)) && pure(one))
            return std::make_pair(&one, &other);
        if (either && isPointer(typeOf(other)) && isWhole(typeOf(one)) && pure(other))
            return std::make_pair(&other, &one);
        return std::nullopt;
    }

    QString binary(const Node& node)
    {
        const QString& op = node.text;
        const Node& left = node.children[0];
        const Node& right = node.children[1];
        const auto whole = wholeOf(typeOf(node));
        const bool wholes = isWhole(typeOf(left)) && isWhole(typeOf(right));
        static const QHash<QString, QString> arithmetic{{"+", "add"}, {"-", "sub"},  {"*", "mul"}, {"/", "div"},
                                                        {"%", "mod"}, {"<<", "shl"}, {">>", "shr"}};
        const bool shift = op == u"<<" || op == u">>";
        if (whole && wholes && arithmetic.contains(op) && (whole->isSigned || shift))
            return call(u"__exam_"_s + arithmetic.value(op) + u'_' + whole->tag, {render(left), render(right)});
        if (op == u"+" || op == u"-") {
            if (const auto step = stepOf(left, right, op == u"+")) {
                const QString pointer = render(*step->first);
                return u"(("_s + pointer + u") "_s + op + u' ' +
                       reach(*step->first, pointer, render(*step->second), op == u"-", false) + u')';
            }
        }
        static const QStringList orders{"<", "<=", ">", ">="};
        if ((op == u"-" || orders.contains(op)) && isPointer(typeOf(left)) && isPointer(typeOf(right))) {
            const QString apart = call(u"__exam_apart"_s, {render(left), render(right)});
            return op == u"-" ? u'(' + apart + u" / (long)sizeof *("_s + source(left) + u"))"_s
                              : u'(' + apart + u' ' + op + u" 0)"_s;
        }
        return splice(node);
    }

    QString prefix(const Node& node, bool address)
    {
        const Node& operand = node.children[0];
        if (node.text == u"sizeof")
            return source(node);
        if (node.text == u"&")
            return splice(node, true);
        if (node.text == u"-") {
            if (const auto whole = wholeOf(typeOf(node)); whole && whole->isSigned && isWhole(typeOf(operand)))
                return call(u"__exam_neg_"_s + whole->tag, {render(operand)});
        }
        if (node.text == u"*" && operand.kind == Kind::Binary && (operand.text == u"+" || operand.text == u"-")) {
            if (const auto step = stepOf(operand.children[0], operand.children[1], operand.text == u"+")) {
                const QString pointer = render(*step->first);
                return u"(*(("_s + pointer + u") "_s + operand.text + u' ' +
                       reach(*step->first, pointer, render(*step->second), operand.text == u"-", !address) + u"))"_s;
            }
        }
        if (node.text == u"++" || node.text == u"--")
            return stepped(node);
        return splice(node);
    }

    // ++ or -- of a signed whole number, checked before it steps.
    QString stepped(const Node& node)
    {
        const Node& target = node.children[0];
        const auto whole = wholeOf(typeOf(target));
        if (!whole || !whole->isSigned || !pure(target) ||
            (whole->tag != u"int" && whole->tag != u"long" && whole->tag != u"llong"))
            return splice(node);
        const QString step = node.text == u"++" ? u"add"_s : u"sub"_s;
        return u'(' + call(u"__exam_"_s + step + u'_' + whole->tag, {render(target), u"1"_s}) + u", "_s + splice(node) +
               u')';
    }

    QString index(const Node& node, bool address)
    {
        const auto step = stepOf(node.children[0], node.children[1], true);
        if (!step)
            return splice(node);
        const QString pointer = render(*step->first);
        return u'(' + pointer + u")["_s + reach(*step->first, pointer, render(*step->second), false, !address) + u']';
    }

    // The type of the value that a compound assignment works out, where it is a whole type: of two signed types
    // after the integer promotions, the wider; of a shift, the target's after the promotions.
    std::optional<Whole> compoundType(const Node& node) const
    {
        const auto target = wholeOf(typeOf(node.children[0]));
        const auto value = wholeOf(typeOf(node.children[1]));
        const auto promoted = [](const Whole& whole) {
            return whole.tag == u"char" || whole.tag == u"schar" || whole.tag == u"uchar" || whole.tag == u"short" ||
                           whole.tag == u"ushort"
                       ? *wholeNamed(u"int"_s)
                       : whole;
        };
        if (!target || !value)
            return std::nullopt;
        const Whole one = promoted(*target);
        if (node.text == u"<<=" || node.text == u">>=")
            return one;
        const Whole other = promoted(*value);
        if (!one.isSigned || !other.isSigned)
            return std::nullopt;
        static const QStringList ranks{"int", "long", "llong"};
        return ranks.indexOf(one.tag) >= ranks.indexOf(other.tag) ? one : other;
    }

    QString assignment(const Node& node)
    {
        const Node& target = node.children[0];
        const Node& value = node.children[1];
        const QString& op = node.text;
        if (op == u"=") {
            if (const auto whole = wholeOf(typeOf(target)); whole && isFloating(typeOf(value)))
                return render(target) + u" = "_s + call(u"__exam_fits_"_s + whole->tag, {render(value)});
            return splice(node);
        }
        static const QHash<QString, QString> compound{{"+=", "add"}, {"-=", "sub"},  {"*=", "mul"}, {"/=", "div"},
                                                      {"%=", "mod"}, {"<<=", "shl"}, {">>=", "shr"}};
        const auto whole = compoundType(node);
        const bool shift = op == u"<<=" || op == u">>=";
        if (!compound.contains(op) || !whole || (!whole->isSigned && !shift) || !pure(target))
            return splice(node);
        const QString written = render(target);
        return u'(' + written + u" = "_s +
               call(u"__exam_"_s + compound.value(op) + u'_' + whole->tag, {written, render(value)}) + u')';
    }

    QString cast(const Node& node)
    {
        const Node& operand = node.children[0];
        QStringList words = node.text.split(u' ', Qt::SkipEmptyParts);
        if (!words.contains(u"*"_s) && isFloating(typeOf(operand))) {
            if (const auto whole = wholeNamed(spelledType(words)))
                return u"(("_s + node.text + u')' + call(u"__exam_fits_"_s + whole->tag, {render(operand)}) + u')';
        }
        return splice(node);
    }

    // A declaration of the function's own objects: a floating first value of a whole type is checked.
    QString declaration(const Node& node)
    {
        if (isStatic(node))
            return source(node);
        const QStringList words = node.text.split(u' ', Qt::SkipEmptyParts);
        const auto whole = wholeNamed(spelledType(words));
        QString out;
        qsizetype at = begin(node);
        for (const Node& declarator : node.children) {
            out += m_text.mid(at, begin(declarator) - at);
            at = end(declarator);
            const bool plain =
                !declarator.text.contains(u'*') && !declarator.text.contains(u'[') && !declarator.text.contains(u'(');
            if (declarator.children.empty() || declarator.children[0].kind == Kind::Initializer) {
                out += source(declarator);
            } else if (whole && plain && isFloating(typeOf(declarator.children[0]))) {
                const Node& value = declarator.children[0];
                out += m_text.mid(begin(declarator), begin(value) - begin(declarator)) +
                       call(u"__exam_fits_"_s + whole->tag, {render(value)});
            } else {
                out += splice(declarator);
            }
        }
        return out + m_text.mid(at, end(node) - at);
    }

    const Filled& m_filled;
    const QString& m_text;
    QStringList m_called;
};

// The nodes of a tree that stand wholly in the text and in no other such node, in the order of the text; none inside
// a declaration of static objects.
void outermostInside(const Node& node, const Checker& checker, std::vector<const Node*>& found)
{
    if (isStatic(node))
        return;
    if (checker.inside(node)) {
        found.push_back(&node);
        return;
    }
    for (const Node& child : node.children)
        outermostInside(child, checker, found);
}

}  // namespace

std::optional<Checked> checkedIn(const Slot& slot, QStringView text)
{
    if (!slot.evaluated)
        return std::nullopt;
    const auto filled = filledIn(slot, text);
    if (!filled)
        return std::nullopt;
    const QString written = text.toString();
    Checker checker(*filled, written);
    std::vector<const Node*> outermost;
    outermostInside(filled->tree, checker, outermost);
    Checked checked;
    qsizetype at = 0;
    for (const Node* node : outermost) {
        if (checker.begin(*node) < at)
            continue;
        checked.text += written.mid(at, checker.begin(*node) - at) + checker.render(*node);
        at = checker.end(*node);
    }
    checked.text += written.mid(at);
    if (checker.called().isEmpty() || checked.text.size() > Growth * (text.size() + 100))
        return std::nullopt;
    QStringList checks;
    for (const QString& name : checker.called())
        checks << checkSource(name);
    checked.checks = checks.join(u'\n') + u'\n';
    return checked;
}

}  // namespace canonical_c
