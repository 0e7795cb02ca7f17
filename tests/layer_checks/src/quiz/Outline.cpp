// A member named children, above the window framework.
#include <vector>

struct Outline {
    std::vector<Outline> children;
};

int childCount(const Outline& outline)
{
    return int(outline.children.size());
}
