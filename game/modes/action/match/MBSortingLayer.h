#pragma once

#include "game/modes/framework/ModeBase.h"

#include <optional>

namespace nivaro {

class CountdownBoard;
class ImageView;

/// A column of coloured chips queues in the middle; tap the side button of the front chip's colour to send it in.
/// Two colours at first, then three and four; 45 seconds from the first tap, and at 0:00 the buttons go still.
class MBSortingLayer final : public ModeBase {
public:
    static constexpr float seconds = 45;

    /// The front chip's colour, 1 to 4.
    int frontColour() const;
    int hits() const { return hitCount; }
    bool isStopped() const { return stopped; }
    Move chooseMove() const override;

private:
    void Wbody() override;
    /// At the end of the queue, unless it has a place of its own.
    void addItem(std::optional<Vec2> at = {});
    void addChoosePic(int number);
    void press(const ImageView& button);
    void start();
    void gameOver();
    void backToModeSelect();
    void cancleBack() {}
    /// Where the queue's chip `k` stands; 0 is the front.
    Vec2 queuePlace(int k) const;
    /// Where button `number` stops short of the window's edge, before its inset.
    Vec2 buttonEdge(int number, float width) const;
    void showClock();

    std::vector<Sprite*> items;
    std::vector<ImageView*> buttons;
    int hitCount = 0;
    int itemsMade = 0;
    bool started = false;
    bool stopped = false;
    CountdownBoard* clock = nullptr;
};

} // namespace nivaro
