/*
 * Draws a cached mesh with a texture at the node's place in the world, and offers a variant that
 * is drawn only while its bounds can be seen. Both take their boxes from the mesh's own bounds,
 * which `transformed` carries into another space.
 */
#include "engine/draw/Sprite3D.h"

#include "engine/draw/DrawList.h"

#include <algorithm>

namespace nivaro {

Sprite3D::Sprite3D(std::string_view model) : mesh_(meshCache().load(model)) {
    setInDepth();
    if (!mesh_->texture.empty())
        setTexture(mesh_->texture);
}

Sprite3D::Sprite3D(std::string_view model, std::string_view picture) : mesh_(meshCache().load(model)) {
    setInDepth();
    setTexture(picture);
}

void Sprite3D::setTexture(std::string_view picture) {
    texture_ = SpriteFrame::named(picture).texture;
}

Box3 Sprite3D::box3D() const {
    return transformed(mesh_->bounds, worldTransform());
}

void Sprite3D::draw(DrawList& list, const Matrix& toWorld) {
    list.solid(toWorld, mesh_, texture_, shownColor(),
               {.shader = shader_.get(), .lightMask = lightMask_, .depth = depthUsed_});
}

SpriteFog3D::SpriteFog3D(std::string_view model, std::string_view picture) : Sprite3D(model, picture) {
    // The node's flat size comes from the model's width and height in its own space; its depth is
    // left out.
    const Vec3 extent = mesh().bounds.size();
    setSize({extent.x, extent.y});
}

SpriteFog3D* SpriteFog3D::createSpriteFog3D(Node& parent, const Place& place, std::string_view model,
                                            std::string_view picture) {
    auto sprite = std::make_unique<SpriteFog3D>(model, picture);
    // A model without geometry is dropped here, before the parent has changed. Otherwise the
    // parent takes ownership and the caller's pointer only refers to the node.
    if (sprite->mesh().empty())
        return nullptr;
    return &parent.add(place, std::move(sprite));
}

void SpriteFog3D::draw(DrawList& list, const Matrix& toWorld) {
    if (list.canSee(mesh().bounds, toWorld))
        Sprite3D::draw(list, toWorld);
}

Box3 transformed(const Box3& box, const Matrix& transform) {
    Box3 result;
    if (box.empty())
        return result;
    for (int corner = 0; corner < 8; ++corner)
        result.add(transform.apply(Vec3{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                        corner & 4 ? box.max.z : box.min.z}));
    return result;
}

} // namespace nivaro
