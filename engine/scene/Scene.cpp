/*
 * Builds the root of a node tree and draws it through the cameras enlisted in it. Without cameras
 * the drawing is the plain one of `Node`. With them, each shown camera gets a pass in order of
 * depth: `collect` flattens the nodes it may draw into a list with their transforms, the list is
 * sorted by global order, and its entries are drawn. A last plain pass goes through the window's
 * camera. Cameras and lights are held by handles, and those that have emptied are skipped.
 */
#include "engine/scene/Scene.h"

#include "engine/draw/DrawList.h"
#include "engine/draw/Light.h"
#include "engine/draw/SceneCamera.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace nivaro {

// For a whole entry `toWorld` is the parent's transform, since `drawTree` applies the node's own;
// for a single one the node's own is already in it.
struct Scene::Drawn {
    float order;
    Node* node;
    Matrix toWorld;
    /// With all below it, from its parent's transform.
    bool whole = false;
};

namespace {

/// Its picture moved across the window by these points, as the flat part of a sliding scene moves.
Camera slid(Camera camera, Vec3 slide, const Rect& shown) {
    // Clip space is 2 units wide, so a slide of 480 points in a shown width of 960 moves the
    // picture by 2 * 480 / 960 = 1, half the window. Multiplying from the left moves it after
    // projection, equally at every depth.
    if ((slide.x != 0 || slide.y != 0) && shown.width > 0 && shown.height > 0)
        camera.projection =
            Matrix::translation(Vec3{2 * slide.x / shown.width, 2 * slide.y / shown.height, 0}) * camera.projection;
    return camera;
}

} // namespace

Scene::Scene() {
    setSize(windowSize());
    setAnchor(anchor::centre);
    setPlacedByCorner(true);
}

Scene::~Scene() = default;

PhysicsWorld& Scene::enablePhysics() {
    if (!physics)
        physics = std::make_unique<PhysicsWorld>(*this);
    return *physics;
}

std::unique_ptr<Scene> Scene::with(std::unique_ptr<Node> layer) {
    if (!layer)
        return nullptr;
    auto scene = std::make_unique<Scene>();
    scene->mainLayer_ = scene->add({}, std::move(layer));
    return scene;
}

Scene* Scene::of(Node& node) {
    Node* root = &node;
    while (root->parent())
        root = root->parent();
    return dynamic_cast<Scene*>(root);
}

Node* Scene::mainLayer() const {
    if (mainLayer_)
        return mainLayer_.get();
    const std::vector<Node*> layers = children();
    return layers.empty() ? nullptr : layers.front();
}

void Scene::enlist(SceneCamera& camera) {
    // Dismissing first keeps a single entry for a camera enlisted twice and sweeps out emptied
    // handles.
    dismiss(camera);
    cameras_.emplace_back(camera);
}

void Scene::dismiss(SceneCamera& camera) {
    std::erase_if(cameras_, [&](const auto& each) { return !each || each == &camera; });
}

void Scene::enlist(Light& light) {
    dismiss(light);
    lights_.emplace_back(light);
}

void Scene::dismiss(Light& light) {
    std::erase_if(lights_, [&](const auto& each) { return !each || each == &light; });
}

std::vector<SceneCamera*> Scene::cameras() const {
    std::vector<SceneCamera*> result;
    for (const auto& camera : cameras_)
        if (camera)
            result.push_back(camera.get());
    // Being stable, the sort leaves cameras of equal depth in the order they enlisted.
    std::stable_sort(result.begin(), result.end(),
                     [](const SceneCamera* one, const SceneCamera* other) { return one->depth() < other->depth(); });
    return result;
}

void Scene::drawContents(DrawList& list, const Matrix& toWorld) {
    const std::vector<SceneCamera*> drawing = cameras();
    if (drawing.empty()) {
        Node::drawContents(list, toWorld);
        return;
    }
    // The cameras see the scene where it stands; a transition slides their pictures across the window instead.
    const Matrix inPlace = worldTransform();
    const Vec3 slide = (toWorld * inPlace.inverse()).apply(Vec3{});
    std::vector<Drawn> drawn;
    for (SceneCamera* camera : drawing) {
        if (!camera->isShown())
            continue;
        const unsigned flag = camera->cameraFlag();
        std::vector<LightSource> shining;
        for (const auto& light : lights_)
            if (light && light->isEnabled() && (light->cameraMask() & flag))
                shining.push_back(light->shining());
        list.setCamera(slid(camera->camera(), slide, list.shown()), flag);
        list.setLights(std::move(shining));
        drawn.clear();
        for (const auto& child : children_)
            collect(*child, inPlace, flag, drawn);
        std::stable_sort(drawn.begin(), drawn.end(),
                         [](const Drawn& one, const Drawn& other) { return one.order < other.order; });
        for (const Drawn& each : drawn)
            each.whole ? each.node->drawTree(list, each.toWorld) : each.node->draw(list, each.toWorld);
    }
    list.setCamera({});
    list.setLights({});
    Node::drawContents(list, toWorld);
}

/// In the tree's order, as `drawTree` goes.
void Scene::collect(Node& node, const Matrix& parentToWorld, unsigned flag, std::vector<Drawn>& drawn) const {
    if (!node.visible)
        return;
    // The entry stands for the whole subtree, so its descendants' own global orders have no
    // effect. When the mask lacks the flag, the children are still collected one by one below.
    if (node.drawsItsChildren() && (node.cameraMask_ & flag)) {
        drawn.push_back({node.globalOrder_, &node, parentToWorld, true});
        return;
    }
    const Matrix toWorld = parentToWorld * node.localTransform();
    if (!toWorld.isFinite())
        return;
    // Relies on `children_` being sorted by z: those below 0 come before the node, the rest after
    // it.
    auto child = node.children_.begin();
    for (; child != node.children_.end() && (*child)->z_ < 0; ++child)
        collect(**child, toWorld, flag, drawn);
    if (node.cameraMask_ & flag)
        drawn.push_back({node.globalOrder_, &node, toWorld});
    for (; child != node.children_.end(); ++child)
        collect(**child, toWorld, flag, drawn);
}

} // namespace nivaro
