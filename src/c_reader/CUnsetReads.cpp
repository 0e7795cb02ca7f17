#include "c_reader/CUnsetReads.h"

#include "c_reader/CSyntax.h"
#include "c_reader/CTokens.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>
#include <vector>

namespace canonical_c {

namespace {

using Kind = Node::Kind;

// What holds a value at a point of the body: whether the point is reached at all, and which of the function's
// own objects (by their place among its declarations) every path to it has written.
struct State {
    bool reached = true;
    QSet<int> written;
};

State unreached()
{
    State state;
    state.reached = false;
    return state;
}

// Where two paths meet: what both have written.
State meet(const State& one, const State& other)
{
    if (!one.reached)
        return other;
    if (!other.reached)
        return one;
    State both;
    both.written = one.written & other.written;
    return both;
}

void meetInto(std::optional<State>& into, const State& state)
{
    into = into ? meet(*into, state) : state;
}

// Whether a condition is a constant that is not 0, as while(1); a for header without one holds too.
bool alwaysHolds(const Node& condition)
{
    if (condition.kind == Kind::Empty)
        return true;
    const auto value = valueOf(condition);
    return value && *value != 0;
}

bool neverHolds(const Node& condition)
{
    return valueOf(condition) == 0;
}

// Follows a function's body along its paths, and finds a read of an object of its own that no write has reached,
// made by the tokens [first, end) of the text.
class Paths {
public:
    Paths(int first, int end) : m_first(first), m_end(end) {}

    // Whether a read of the text was found where the body was followed whole.
    bool readsUnset(const Node& body)
    {
        State state;
        statement(body, state);
        return m_found && !m_lost;
    }

private:
    struct Object {
        bool own = false;  // an automatic object of the function
        int dimensions = 0;
    };

    // Gives up the reading: what follows is not known.
    void lose() { m_lost = true; }

    int lookUp(const QString& name) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            const auto found = scope->constFind(name);
            if (found != scope->constEnd())
                return *found;
        }
        return -1;
    }

    const Object* objectOf(int index) const { return index >= 0 ? &m_objects[size_t(index)] : nullptr; }

    void read(int object, const Node& where, const State& state)
    {
        const Object* own = objectOf(object);
        if (own && own->own && state.reached && !state.written.contains(object) && where.first >= m_first &&
            where.last < m_end)
            m_found = true;
    }

    static void write(int object, State& state)
    {
        if (object >= 0)
            state.written.insert(object);
    }

    // The indexes written after a name of an array: a[i][j] is 2; none (-1) for another expression.
    int depthOf(const Node& node) const
    {
        if (node.kind == Kind::Name)
            return 0;
        if (node.kind == Kind::Index) {
            const int depth = depthOf(node.children[0]);
            return depth < 0 ? -1 : depth + 1;
        }
        return -1;
    }

    // The name of the array that an element written as a[i][j] lies in; none for another expression.
    const Node* arrayOf(const Node& node) const
    {
        const Node* base = &node;
        while (base->kind == Kind::Index)
            base = &base->children[0];
        if (base->kind != Kind::Name)
            return nullptr;
        const Object* object = objectOf(lookUp(base->text));
        return object && object->dimensions > 0 ? base : nullptr;
    }

    // The object E that *&E, (&E)[0], 0[&E] and *(&E+0) designate: C evaluates neither the & nor the * (C11
    // 6.5.3.2p3), so E is read or written there, not its address taken; none for another expression.
    static const Node* throughAddress(const Node& node)
    {
        const auto isZero = [](const Node& zero) { return valueOf(zero) == 0; };
        const Node* pointer = nullptr;
        if (node.kind == Kind::Prefix && node.text == u"*")
            pointer = &node.children[0];
        else if (node.kind == Kind::Index)
            pointer = isZero(node.children[1])   ? &node.children[0]
                      : isZero(node.children[0]) ? &node.children[1]
                                                 : nullptr;
        if (pointer && pointer->kind == Kind::Binary && pointer->text == u"+")
            pointer = isZero(pointer->children[1])   ? &pointer->children[0]
                      : isZero(pointer->children[0]) ? &pointer->children[1]
                                                     : nullptr;
        return pointer && pointer->kind == Kind::Prefix && pointer->text == u"&" ? &pointer->children[0] : nullptr;
    }

    // Works out the place that an expression designates, reading what finds it (the index of an element, the
    // pointer of *p and p->m); the object of the function's own that it lies in, or -1 where it lies behind a
    // pointer or in no object of the function.
    int place(const Node& node, State& state)
    {
        if (const Node* object = throughAddress(node))
            return place(*object, state);
        switch (node.kind) {
        case Kind::Name:
            return lookUp(node.text);
        case Kind::Member:
            return place(node.children[0], state);
        case Kind::Index:
            if (arrayOf(node)) {
                value(node.children[1], state);
                return place(node.children[0], state);
            }
            value(node.children[0], state);
            value(node.children[1], state);
            return -1;
        default:
            value(node, state);
            return -1;
        }
    }

    // Evaluates an expression for its value.
    void value(const Node& node, State& state)
    {
        if (const Node* object = throughAddress(node)) {
            value(*object, state);
            return;
        }
        switch (node.kind) {
        case Kind::Name: {
            const int object = lookUp(node.text);
            const Object* own = objectOf(object);
            // An array read as a value is its address, through which anything may write it.
            if (own && own->dimensions > 0)
                write(object, state);
            else
                read(object, node, state);
            return;
        }
        case Kind::Index: {
            const Node* array = arrayOf(node);
            const int object = place(node, state);
            const int depth = depthOf(node);
            // An element of an array's last dimension is read; a row is an address, as the array's name.
            if (array && depth >= objectOf(lookUp(array->text))->dimensions)
                read(object, node, state);
            else
                write(object, state);
            return;
        }
        case Kind::Member:
            // The member may be an array, read as its address.
            write(place(node, state), state);
            return;
        case Kind::Assignment: {
            const Node& target = node.children[0];
            if (node.text == u"=") {
                value(node.children[1], state);
                write(place(target, state), state);
                return;
            }
            const int object = place(target, state);
            read(object, target, state);
            value(node.children[1], state);
            write(object, state);
            return;
        }
        case Kind::Postfix: {
            const int object = place(node.children[0], state);
            read(object, node.children[0], state);
            write(object, state);
            return;
        }
        case Kind::Prefix:
            if (node.text == u"sizeof")
                return;
            if (node.text == u"++" || node.text == u"--") {
                const int object = place(node.children[0], state);
                read(object, node.children[0], state);
                write(object, state);
                return;
            }
            if (node.text == u"&") {
                write(place(node.children[0], state), state);
                return;
            }
            value(node.children[0], state);
            return;
        case Kind::SizeofType:
        case Kind::Number:
        case Kind::Character:
        case Kind::String:
            return;
        case Kind::Binary:
            value(node.children[0], state);
            if (node.text == u"&&" || node.text == u"||") {
                // The right operand is evaluated on one path alone: what it writes is not written after it.
                State right = state;
                value(node.children[1], right);
                return;
            }
            value(node.children[1], state);
            return;
        case Kind::Conditional: {
            value(node.children[0], state);
            State whenTrue = state;
            State whenFalse = state;
            value(node.children[1], whenTrue);
            value(node.children[2], whenFalse);
            state = meet(whenTrue, whenFalse);
            return;
        }
        default:
            // A call, a cast, a comma, the other operators and a braced list: their operands in order.
            for (const Node& child : node.children)
                value(child, state);
            return;
        }
    }

    void declaration(const Node& node, State& state)
    {
        static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
        const QStringList words = node.text.split(QLatin1Char(' '));
        const bool own = !words.contains(QStringLiteral("static")) && !words.contains(QStringLiteral("extern"));
        for (const Node& declarator : node.children) {
            QString declared;
            for (const QRegularExpressionMatch& match : name.globalMatch(declarator.text)) {
                if (match.captured() != u"const" && match.captured() != u"volatile") {
                    declared = match.captured();
                    break;
                }
            }
            const bool function = declarator.text.startsWith(QLatin1Char('(')) || declarator.text.contains(u"( *");
            const int object = int(m_objects.size());
            m_objects.push_back(Object{own, function ? 0 : int(declarator.text.count(QLatin1Char('[')))});
            m_scopes.back().insert(declared, object);
            state.written.remove(object);
            if (!declarator.children.empty()) {
                value(declarator.children[0], state);
                write(object, state);
            }
        }
    }

    // The targets of break and continue of the loop or switch around.
    struct Jumps {
        std::optional<State> breaks;
        std::optional<State> continues;
    };

    void loopBody(const Node& body, State& state, Jumps& jumps, bool isLoop)
    {
        m_breaks.push_back(&jumps.breaks);
        if (isLoop)
            m_continues.push_back(&jumps.continues);
        statement(body, state);
        m_breaks.pop_back();
        if (isLoop)
            m_continues.pop_back();
    }

    void jump(std::vector<std::optional<State>*>& targets, State& state)
    {
        if (targets.empty()) {
            lose();
            return;
        }
        meetInto(*targets.back(), state);
        state = unreached();
    }

    void block(const Node& node, State& state)
    {
        m_scopes.emplace_back();
        for (const Node& item : node.children)
            statement(item, state);
        m_scopes.pop_back();
    }

    void switchBody(const Node& body, const State& entry, State& state, Jumps& jumps)
    {
        if (body.kind != Kind::Block) {
            lose();
            return;
        }
        m_breaks.push_back(&jumps.breaks);
        m_scopes.emplace_back();
        // Code before the first label is reached by no path; each label by a path from the switch.
        State here = unreached();
        bool fallback = false;
        for (const Node& item : body.children) {
            if (item.kind == Kind::Label) {
                fallback = fallback || item.text == u"default";
                here = meet(here, entry);
            } else {
                statement(item, here);
            }
        }
        m_scopes.pop_back();
        m_breaks.pop_back();
        state = meet(here, jumps.breaks.value_or(unreached()));
        if (!fallback)
            state = meet(state, entry);
    }

    void statement(const Node& node, State& state)
    {
        if (m_lost)
            return;
        switch (node.kind) {
        case Kind::Block:
            block(node, state);
            return;
        case Kind::Declaration:
            declaration(node, state);
            return;
        case Kind::ExpressionStatement:
            value(node.children[0], state);
            return;
        case Kind::Empty:
            return;
        case Kind::Return:
            for (const Node& child : node.children)
                value(child, state);
            state = unreached();
            return;
        case Kind::Break:
            jump(m_breaks, state);
            return;
        case Kind::Continue:
            jump(m_continues, state);
            return;
        case Kind::If: {
            const Node& condition = node.children[0];
            value(condition, state);
            State then = state;
            State otherwise = state;
            if (neverHolds(condition))
                then = unreached();
            if (alwaysHolds(condition))
                otherwise = unreached();
            statement(node.children[1], then);
            if (node.children.size() > 2)
                statement(node.children[2], otherwise);
            state = meet(then, otherwise);
            return;
        }
        case Kind::While: {
            const Node& condition = node.children[0];
            value(condition, state);
            State body = state;
            if (neverHolds(condition))
                body = unreached();
            Jumps jumps;
            loopBody(node.children[1], body, jumps, true);
            const State exit = alwaysHolds(condition) ? unreached() : state;
            state = meet(exit, jumps.breaks.value_or(unreached()));
            return;
        }
        case Kind::Do: {
            Jumps jumps;
            loopBody(node.children[0], state, jumps, true);
            State atCondition = meet(state, jumps.continues.value_or(unreached()));
            const Node& condition = node.children[1];
            value(condition, atCondition);
            const State exit = alwaysHolds(condition) ? unreached() : atCondition;
            state = meet(exit, jumps.breaks.value_or(unreached()));
            return;
        }
        case Kind::For: {
            const Node& condition = node.children[1];
            if (node.children[0].kind != Kind::Empty)
                value(node.children[0], state);
            if (condition.kind != Kind::Empty)
                value(condition, state);
            State body = state;
            if (condition.kind != Kind::Empty && neverHolds(condition))
                body = unreached();
            Jumps jumps;
            loopBody(node.children[3], body, jumps, true);
            State atStep = meet(body, jumps.continues.value_or(unreached()));
            if (node.children[2].kind != Kind::Empty)
                value(node.children[2], atStep);
            const State exit = alwaysHolds(condition) ? unreached() : state;
            state = meet(exit, jumps.breaks.value_or(unreached()));
            return;
        }
        case Kind::Switch: {
            value(node.children[0], state);
            const State entry = state;
            Jumps jumps;
            switchBody(node.children[1], entry, state, jumps);
            return;
        }
        default:
            // A label outside the body of a switch, or what no body holds.
            lose();
            return;
        }
    }

    const int m_first;
    const int m_end;
    std::vector<Object> m_objects;
    std::vector<QHash<QString, int>> m_scopes;
    std::vector<std::optional<State>*> m_breaks;
    std::vector<std::optional<State>*> m_continues;
    bool m_found = false;
    bool m_lost = false;
};

}  // namespace

bool readsUnset(const Body& body, QStringView text)
{
    if (body.before.isEmpty())
        return false;
    const auto before = tokensOf(body.before);
    const auto own = tokensOf(text);
    const auto after = tokensOf(body.after);
    if (!before || !own || !after || own->empty())
        return false;
    std::vector<Token> tokens = *before;
    const int first = int(tokens.size());
    tokens.insert(tokens.end(), own->begin(), own->end());
    const int end = int(tokens.size());
    tokens.insert(tokens.end(), after->begin(), after->end());
    const auto tree = parse(tokens, Grammar::Body, body.typeNames);
    if (!tree)
        return false;
    return Paths(first, end).readsUnset(*tree);
}

}  // namespace canonical_c
