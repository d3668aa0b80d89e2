/*
 * Joins the game's and the engine's targets into one list, and gives the targets their common
 * means of checking a promise and of drawing without a GL context.
 */
#include "tests/fuzz/FuzzTarget.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/scene/Director.h"

#include <set>
#include <stdexcept>

namespace nivaro {

std::vector<FuzzTarget> fuzzTargets() {
    std::vector<FuzzTarget> all;
    for (const auto targets : {gameFuzzTargets(), engineFuzzTargets()})
        all.insert(all.end(), targets.begin(), targets.end());
    return all;
}

void insist(bool kept, const char* promise) {
    if (!kept)
        throw std::logic_error(std::string("broken promise: ") + promise);
}

void drawWithoutGl(bool withPixels) {
    DrawList list({{}, director().designSize()});
    director().drawScenes(list);
    // Shapes may share a texture; the set has the pixels of each asked for only once.
    std::set<TexturePtr> decoded;
    for (const DrawList::Shape& shape : list.shapes())
        if (withPixels && shape.texture && decoded.insert(shape.texture).second)
            shape.texture->pixels();
}

} // namespace nivaro
