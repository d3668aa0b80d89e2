#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/ActionMode.h"

#include <vector>

namespace nivaro {

class GestureHint;

/// A plane seen from above, its body over two exhaust flames that flicker in turn.
class Mode119Plane final : public Sprite {
public:
    using Sprite::Sprite;

    /// Shows `file` with flames of `colour`; false when the picture is missing.
    bool initFile(std::string_view file, Color colour);
    void addTail(Color colour);
};

/// A plane flies up the window over a world that scrolls down to it. Hold to dive, and the plane shrinks under the
/// line; let go and it climbs back. Low blocks must be passed above, long bridges under. The score grows with the
/// distance flown, and the world slowly speeds up.
class ModeUpUnder119 final : public ActionMode {
public:
    /// Design points the world moves a frame: 13 at the start, and from the eighth point up to 16.
    static float speedAfter(int frames, float speed);
    /// The plane's size after a frame with the finger down or not: it dives to 0.6 and climbs to 1.
    static float scaleAfter(float scale, bool holding);
    /// Whether the plane at this size crashes into an obstacle of `kind` that it touches.
    static bool crashesInto(int kind, float scale);

    const Mode119Plane& plane() const { return *plane_; }
    const std::vector<Sprite*>& obstacles() const { return obstacles_; }
    float speed() const { return speed_; }
    int framesFlown() const { return frames; }
    /// The bottom of the obstacle, in the world's points.
    static float bottomOf(const Node& obstacle);

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void addPlane();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onRun() override { playSongOnTimer(true); }
    void onHalt() override { playSongOnTimer(false); }
    void update(float dt) override;
    void updateShadow();
    void rushScore(float dt);
    void calcAddCollide();
    void addObstacle();
    void removeObstacle(std::size_t index);
    void checkCollision();
    void crash(int z);

    void funcOK() override;
    int reliveProgress() const override { return frames; }
    int earnedDiamonds() const override { return score / 50; }
    Move moveOnBoard() const override;

    Node* world = nullptr;
    Mode119Plane* plane_ = nullptr;
    Sprite* shadow = nullptr;
    std::vector<Sprite*> obstacles_;
    std::vector<Sprite*> shadows;
    GestureHint* hint = nullptr;
    Color mainColor;
    float speed_ = 13;
    /// Frames flown; a tenth of them is the score.
    int frames = 0;
    bool holding = false;
};

} // namespace nivaro
