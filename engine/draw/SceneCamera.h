#pragma once

#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"

namespace nivaro {

/// A view of the scene besides the window's own flat one. It draws the nodes whose camera mask has its flag. The
/// scene's cameras draw by depth, lowest first, each over the picture of those before it with a depth buffer of its
/// own, and the window's camera, whose flag is 1, draws last. It looks along its own -z, so its place and turn,
/// its ancestors' included, are where it looks from; actions move and turn it like any node. It draws the nodes one by
/// one in their global order, but a node that clips its children, such as a `ClippingNode`, with all below it. While
/// its scene slides in, its picture slides with the scene's.
///
///     auto& camera = layer.add<SceneCamera>({}, SceneCamera::Perspective{60, width / height, 1, 1000});
///     camera.setCameraFlag(2);
///     camera.setPosition3D({0, 75, 70});
///     camera.lookAt({0, 15, 0});
class SceneCamera : public Node {
public:
    struct Perspective {
        /// Vertical, in degrees.
        float fieldOfView = 60;
        /// Width over height; 0 is the window's.
        float aspect = 0;
        float nearest = 1;
        float farthest = 1000;
    };
    /// Shows the window's size of the plane that it faces, without perspective.
    struct Flat {};

    /// The usual camera: 60 degrees, standing before the middle of the window, from where the plane z = 0 looks as
    /// it does through the window's camera.
    SceneCamera();
    /// Stands at the origin, looking along -z.
    explicit SceneCamera(const Perspective& lens);
    /// Stands before the middle of the window, like the usual camera.
    explicit SceneCamera(Flat);

    unsigned cameraFlag() const { return flag; }
    void setCameraFlag(unsigned value) { flag = value; }
    /// Lower depths draw first; cameras of equal depth draw in the order they were added.
    int depth() const { return depth_; }
    void setDepth(int value) { depth_ = value; }

    /// Turns it to face the target, both in its parent's space, keeping `up` upwards.
    void lookAt(Vec3 target, Vec3 up = {0, 1, 0});
    /// The projection, and the view from where it stands in the world now.
    Camera camera() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    Perspective lens;
    bool flat = false;
    unsigned flag = 1;
    int depth_ = 0;
};

} // namespace nivaro
