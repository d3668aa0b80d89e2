#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

class Label;

/// The song game's score, which pulses at every point.
class MainGameUi : public Layer {
public:
    MainGameUi();

    void rushScore(int score);
    void scoreType(bool shown);

private:
    Label& scoreLabel;
};

} // namespace nivaro
