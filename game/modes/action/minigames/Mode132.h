#pragma once

#include "game/modes/action/boards/MiniGameBoard.h"

#include <vector>

namespace nivaro {

class ColorLayer;

/// Box stacking: a white box sweeps across above the stack and a tap drops it. Once it has come to rest the next one
/// sweeps 300 above it, and the stack scrolls down when its top passes half the window. The bodies' outlines are
/// drawn; there is no score and no end, and the button at the upper left begins again. What the stack has taken below
/// the window stands still, and a window lower it goes.
class Mode132 final : public MiniGameBoard {
public:
    ColorLayer* currentBox = nullptr;
    Node* stack = nullptr;
    /// Boxes not yet held by side guards, oldest first.
    std::vector<ColorLayer*> boxes;
    /// Every box dropped so far.
    int dropped = 0;
    /// How long the box now sweeping takes to cross once, and how long it has swept.
    float sweepSeconds = 0;
    float sweptFor = 0;
    Node* restartButton = nullptr;

private:
    void initBaseModeStruct() override;
    void onEnter() override;
    void buildMiniGame() override;
    bool onTouchBegan(const Touch& touch) override;
    bool onContactPreSlove(PhysicsContact& contact) override;
    void update(float seconds) override;
    Move moveOnBoard() const override;

    void settleSunkenPieces();
    void infoScene();
    ColorLayer& createBox(Size size);
    void setBoxBody(ColorLayer& box);
    void addStaticBody(const ColorLayer& box);
    void stackSucceed();
    void sweep(ColorLayer& box, float y);
};

} // namespace nivaro
