#pragma once

#include "engine/draw/Mesh.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace nivaro {

struct Shader;

/// A model in the 3D world, in its picture and tint, lit by the scene's lights. A missing model shows nothing.
///
///     auto& ball = layer.add<Sprite3D>({.scale = 0.75f}, "image/ball.obj", "image/ball.png");
///     ball.setCameraMask(2);
class Sprite3D : public Node {
public:
    /// In the picture that the model names, if it names one.
    explicit Sprite3D(std::string_view model);
    Sprite3D(std::string_view model, std::string_view picture);

    /// Replaces the model's own picture.
    void setTexture(std::string_view picture);
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const TexturePtr& texture() const { return texture_; }
    /// Draws with this program instead of the usual one; the lights never replace it. Many may share one program,
    /// each with uniforms of its own, which may change every frame.
    void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    Shader* shader() const { return shader_.get(); }
    /// The lights whose flag it has fall on it. All do at first.
    void setLightMask(unsigned mask) { lightMask_ = mask; }
    unsigned lightMask() const { return lightMask_; }
    /// Whether it uses the depth buffer; see `SolidPaint::depth`.
    void setDepthUsed(bool value) { depthUsed_ = value; }
    bool depthUsed() const { return depthUsed_; }

    const Mesh& mesh() const { return *mesh_; }
    /// The upright box around the model in the world, as it stands now, shown or not; its children are left out.
    Box3 box3D() const;

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    MeshPtr mesh_;
    TexturePtr texture_;
    std::shared_ptr<Shader> shader_;
    unsigned lightMask_ = ~0u;
    bool depthUsed_ = true;
};

/// A model drawn by a program of the caller's, such as one that fades it into fog. It is as large as its model's box,
/// and out of its camera's view it is not drawn at all (its children still are).
class SpriteFog3D : public Sprite3D {
public:
    SpriteFog3D(std::string_view model, std::string_view picture);

    /// Adds one to `parent`, or none when the model does not load.
    static SpriteFog3D* createSpriteFog3D(Node& parent, const Place& place, std::string_view model,
                                          std::string_view picture);

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;
};

/// The box around a box as a transform places it.
Box3 transformed(const Box3& box, const Matrix& transform);

} // namespace nivaro
