/*
 * Lists the nodes below a root in drawing order and describes single nodes by class name and
 * reach. The lists come from one recursive walk, which finds nothing when the root is null, as
 * when no scene is running.
 */
#include "apps/drive/Inspection.h"

#include "engine/scene/Director.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace nivaro {
namespace {

void collect(Node* node, bool hiddenToo, std::vector<Node*>& found) {
    if (!node || !(hiddenToo || node->isVisible()))
        return;
    // Children below zero come before their parent: with children at -1, 0 and 2 the order is -1,
    // the node, 0, 2. This relies on children() being in rising z.
    const std::vector<Node*> children = node->children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        collect(*child, hiddenToo, found);
    found.push_back(node);
    for (; child != children.end(); ++child)
        collect(*child, hiddenToo, found);
}

} // namespace

std::vector<Node*> visibleNodes(Node* root) {
    std::vector<Node*> found;
    collect(root, false, found);
    return found;
}

std::vector<Node*> visibleNodes() {
    return visibleNodes(director().runningScene());
}

std::vector<Node*> allNodes(Node* root) {
    std::vector<Node*> found;
    collect(root, true, found);
    return found;
}

std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : mangled;
    for (const std::string_view scope : {"nivaro::", "(anonymous namespace)::"})
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope))
            name.erase(at, scope.size());
    return name;
}

std::string mainLayerName() {
    const Scene* scene = director().runningScene();
    return scene && scene->mainLayer() ? className(*scene->mainLayer()) : "";
}

bool isWithinReach(const Node& node) {
    // Only the middle is tried, so a node centred outside the window is out of reach even if an
    // edge shows.
    const Vec2 middle = node.worldBox().centre();
    return Rect({}, windowSize()).contains(middle) && node.hitTest(middle);
}

} // namespace nivaro
