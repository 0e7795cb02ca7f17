// A member named children in the core.
#include <vector>

struct Node {
    std::vector<Node> children;
};

int leafCount(const Node& node)
{
    return node.children.empty() ? 1 : int(node.children.size());
}
