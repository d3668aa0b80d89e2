/*
 * Captures a node's pixels once, at construction, and writes them to a file on request.
 */
#include "engine/draw/RenderTexture.h"

#include "engine/draw/Renderer.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"

namespace nivaro {

RenderTexture::RenderTexture(Node& node, const Rect& area) : image_(renderer().capture(node, area)) {}

bool RenderTexture::save(std::string_view path) const {
    if (!image_.save(path))
        return false;
    // The cache is addressed by full path, so a relative one is completed first.
    textureCache().remove((path.starts_with('/') ? "" : files().writablePath()) + std::string(path));
    return true;
}

} // namespace nivaro
