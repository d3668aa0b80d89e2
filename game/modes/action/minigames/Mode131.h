#pragma once

#include "engine/draw/Sprite.h"
#include "game/modes/action/boards/MiniGameBoard.h"
#include "game/modes/action/puzzle/NumberOrder.h"

#include <array>

namespace nivaro {

class BackButton;
class Label;

/// A box of the number-order board with its number written on it.
class Box131 final : public Sprite {
public:
    Box131(int number, Color color);
    void setNumber(int number);

    int number = 0;
    Color color;
};

/// Number order: tap the numbers of a five-by-five board from 1 to 50 in order. Each of the first 25 taps gives its
/// box a number from 26 to 50; the later ones clear their box. The label above says which number is due.
class Mode131 final : public MiniGameBoard {
public:
    const NumberOrder& board() const { return order; }
    const Box131* box(int place) const { return boxes[place]; }
    const Label& nextText() const { return *nextLabel; }
    BackButton* back = nullptr;

private:
    void initBaseModeStruct() override;
    void buildMiniGame() override;
    bool onTouchBegan(const Touch& touch) override;
    Move moveOnBoard() const override;

    void infoData();

    NumberOrder order;
    std::array<Box131*, NumberOrder::places> boxes{};
    Label* nextLabel = nullptr;
};

} // namespace nivaro
