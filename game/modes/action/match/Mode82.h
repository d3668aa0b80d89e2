#pragma once

#include "game/modes/action/boards/ActionMode.h"

#include <vector>

namespace nivaro {

/// A ring of coloured banners and a ball that bounces on its bottom one, taking a new colour with each jump; tap to
/// turn the ring a sector on, and bring the ball's colour under it before it lands. Five, six or seven sectors.
class Mode82 final : public ActionMode {
public:
    int bottomSector() const { return bottomIndex; }
    int ballColour() const { return ballColorIndex; }
    int sectors() const { return sectorCount; }
    bool isTurning() const;
    /// A wrong landing is being handled.
    bool isOverNow() const { return failed; }
    /// A tap that turns the ring towards the ball's colour, or with `well` false away from it.
    Move steer(bool well) const;

private:
    struct Variant {
        int sectors;
        float bannerScale;
        float widthScale;
        float extraWidth;
        float heightShare;
        float jumpTime;
        float dropTweak;
        float turnTime;
        double diamondsFactor;
    };

    void initBaseModeStruct() override;
    void addBackdrop() override {}
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void funcOK() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override { return steer(true); }

    void createSuqare(Color colour, float rotation, float offset, int tag);
    void setCurSquareIndex();
    void drop();
    void roleMove();
    void checkIsFail();

    Variant variant{};
    int sectorCount = 5;
    std::vector<Color> colors;
    std::vector<Sprite*> banners;
    int bottomIndex = 1;
    int ballColorIndex = 1;
    Size sectorSize;
    float apothem = 0;
    float sectorHeight = 0;
    float dropDistance = 0;
    Vec2 centre;
    Node* board = nullptr;
    Node* spinner = nullptr;
    Sprite* ball = nullptr;
    bool running = false;
    bool failed = false;
};

} // namespace nivaro
