#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <vector>

namespace nivaro {

class ColorLayer;
class Label;
class Sprite;

/// A ball waits on a black platform with a gap before the next one. Holding grows a stick up from the edge, and
/// letting go lays it across: one that reaches the next platform carries the ball over for a point, two when it ends on
/// the red mark in the platform's middle; one too short or too long lets the ball fall.
class Mode41 final : public ActionMode {
public:
    /// How a stick of that length lands across a gap of that width to a platform of that width.
    enum class Landing { miss, perfect, land };
    struct Judgement {
        Landing landing;
        /// The length it is laid at: stretched to the near edge or shortened to the far one within the tolerance.
        float laidLength;
    };
    static Judgement judge(float length, float gap, float width);
    /// The gap and the width of a random next platform, from one draw of the plain generator, in a window that wide.
    static std::pair<float, float> randomGround(float windowWidth, int draw);

    /// The same game again at once.
    void onAgainGame() override { restart(); }

    float stickLength() const;
    float gap() const { return gapWidth; }
    float nextPlatformWidth() const { return nextWidth; }
    bool takesTouch() const { return canTouch && groundReady; }
    bool isGrowing() const { return growing; }
    const Sprite& stickSprite() const { return *stick; }

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    void CreateBasicTiles();
    void CreateTiles();
    void setGroundReadyTrue();
    void setCanTouchBegin();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void StickGrow();
    void StickPutDown(bool adjust, float length);
    void BallMoving(float distance);
    void ResetCamera(float distance);
    void RemovePreGround();
    void perfect(float length);
    /// The "+1" of a perfect, rising from the stick's tip.
    void addScoreAni(float length);
    void BallMovingGameOver(float length);
    void ballDown();
    void addPoint();
    Node* prepareResume() override;
    /// At least one, as a game without a formula of its own earns.
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    std::vector<ColorLayer*> platforms;
    float platformHeight = 0;
    float firstWidth = 0;
    float ballX = 0;
    Sprite* ball = nullptr;
    Sprite* stick = nullptr;
    float stickScale = 0.01f;
    float gapWidth = 0;
    float nextWidth = 0;
    float shrinkWidth = 300;
    bool invisibleStick = false;
    bool fixedGaps = false;
    bool hangingStick = false;
    bool canTouch = true;
    bool touching = false;
    bool growing = false;
    bool groundReady = false;
    Label* perfectLabel = nullptr;
    Label* plusLabel = nullptr;
};

} // namespace nivaro
