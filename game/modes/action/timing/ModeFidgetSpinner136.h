#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/PaletteBackdrop.h"

#include <optional>

namespace nivaro {

class ImageView;
class PhysicsBody;

/// Keep a fidget spinner in the air by hitting it: each hit turns it faster and shrinks the spot that counts.
class ModeFidgetSpinner136 final : public ActionMode {
    static constexpr int hitsPerColour = 3;

    void initBaseModeStruct() override {}
    void addBackdrop() override;
    void buildBoard() override;
    void onEnter() override;
    bool onTouchBegan(const Touch&) override { return true; }
    bool mayContinue(Loss) const override { return false; }
    void onLoss(Loss cause) override;
    int earnedDiamonds() const override { return score / 5; }
    Move moveOnBoard() const override;

    void createGround();
    void hit(Vec2 point);
    void push();
    void update(float seconds) override;
    void playBoomPartical(Vec2 at, Color color);

    std::optional<PaletteBackdrop> backdrop;
    ImageView* spinner = nullptr;
    PhysicsBody* body = nullptr;
    std::vector<Node*> stand;
    float hitRadius = 0;
    /// Degrees a second.
    float rotationSpeed = 720;
};

} // namespace nivaro
