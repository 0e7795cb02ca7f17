// The reader of C, third step: the types of what the reader read (CSyntax.h), by what the listing declares
// (CListing.h) and by C's rules. The rewrites (CRewrites.h) read them. Pure text, no widgets.
#pragma once

#include "rules/CListing.h"
#include "rules/CSyntax.h"

#include <optional>
#include <vector>

namespace canonical_c {

// The types of the expressions of a tree, by their node's id (Node::id); none where a type is unknown (a name
// that the listing does not declare, a call of a function that it does not declare, a conditional whose two
// values differ in type) and for a statement.
struct NodeTypes {
    std::vector<std::optional<Type>> of;
};

NodeTypes typesOf(const Node& tree, const Listing& listing);

// The type of an expression's values by the listing's declarations, as typesOf tells it.
std::optional<Type> typeOf(const Node& expression, const Listing& listing);

}  // namespace canonical_c
