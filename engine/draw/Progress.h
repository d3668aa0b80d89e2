#pragma once

#include "engine/draw/Sprite.h"

namespace nivaro {

/// A picture of which only a percentage shows, none at first.
class Progress : public Sprite {
public:
    using Sprite::Sprite;

    float percentage() const { return percentage_; }
    /// Held between 0 and 100.
    void setPercentage(float value);

private:
    float percentage_ = 0;
};

/// A picture uncovered like a clock face, clockwise from twelve unless reversed.
class RadialProgress : public Progress {
public:
    using Progress::Progress;

    void setReversed(bool value) { reversed = value; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    bool reversed = false;
};

/// A picture uncovered like a bar, from left to right unless set otherwise.
class BarProgress : public Progress {
public:
    using Progress::Progress;

    /// The point that it grows from, as fractions of its size.
    void setMidpoint(Vec2 value) { midpoint = value; }
    /// How much of the width and of the height follow the percentage, each from 0 to 1.
    void setChangeRate(Vec2 value) { changeRate = value; }

protected:
    void draw(DrawList& list, const Matrix& toWorld) override;

private:
    Vec2 midpoint = anchor::left;
    Vec2 changeRate{1, 0};
};

namespace act {

/// For a `Progress` node, from its present percentage.
Action progressTo(float duration, float percentage);
Action progressFromTo(float duration, float from, float to);

} // namespace act

} // namespace nivaro
