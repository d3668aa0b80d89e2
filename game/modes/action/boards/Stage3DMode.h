#pragma once

#include "engine/draw/Light.h"
#include "game/modes/action/boards/ActionMode.h"

#include <memory>
#include <vector>

namespace nivaro {

class SceneCamera;
class Sprite;
class Sprite3D;
struct Shader;

/// One fog program and the states of it that models draw with: each state keeps colours of its own, which may change
/// every frame, and a model that shares a state shows every change of it.
class FogStates {
public:
    FogStates() = default;
    FogStates(std::string_view vertexFile, std::string_view fragmentFile);

    /// A new state of the program, with its fog and floor colours (as four fractions of 255).
    const std::shared_ptr<Shader>& addState(Color fog, Color floor);
    const std::vector<std::shared_ptr<Shader>>& states() const { return states_; }
    /// Gives every state the fog colour.
    void setFogColor(Color fog);

    static std::vector<float> fractions(Color color);
    static void setColor(Shader& state, const std::string& uniform, Color color);

private:
    std::shared_ptr<Shader> program;
    std::vector<std::shared_ptr<Shader>> states_;
};

/// A game in a 3D world: a layer of models at z 2 seen by a perspective camera and lit by its lights, under the red
/// score and, where the game has one, the "Replay" button, which the window's camera draws over it. A second camera
/// may draw a flat backdrop below the world or the effects over it.
class Stage3DMode : public ActionMode {
public:
    /// The flag of the world's camera, which every model carries.
    static constexpr unsigned worldFlag = 2;

    /// Where the world's camera stands and looks, and its place among the cameras.
    struct Lens {
        Vec3 at;
        Vec3 target;
        int depth = -1;
    };
    /// A model standing in the world.
    struct Model {
        std::string_view model;
        std::string_view picture;
        Vec3 at;
        float scale = 1;
        Color color = colors::white;
        float order = 0;
    };

    Node& world() const { return *world_; }
    SceneCamera& worldCamera() const { return *camera_; }

protected:
    /// The frame's background gives way to the world, and the score shows in red.
    void addBackdrop() override;
    /// The layer of the world at z 2 and its camera, of 60 degrees and the window's shape, from 1 to 1000 units.
    void buildStage(const Lens& lens);
    /// A camera of the window's usual view for the nodes carrying `flag`, drawn at `depth`: below the world for a
    /// backdrop, above it for effects that it keeps where the world's camera stands.
    SceneCamera& addFlatCamera(unsigned flag, int depth);
    /// In the world, for its camera.
    Light& addLight(Light::Kind kind, Color color, float intensity);
    /// A model in the world, lit by every light.
    Sprite3D& addModel(const Model& model);
    /// The flat dark disc that lies under a ball.
    Sprite& addShadow(Vec3 at, float scale);
    /// The red "Replay" at the top left, which starts the same game afresh.
    void addReplayButton();
    /// Ten quick moves of the world's camera along `axis`, growing smaller and adding up to nothing.
    void shakeCamera(float strength, Vec3 axis);

private:
    Node* world_ = nullptr;
    SceneCamera* camera_ = nullptr;
};

} // namespace nivaro
