#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

class Scene;

/// The loading picture, under which the tables, notes and sheets come in, one a frame. It leads to the main menu.
class CLoading final : public Layer {
public:
    static std::unique_ptr<Scene> scene();
    /// The one that fills a window of that design.
    static const char* picture(Size design = windowSize());

    CLoading();

    // A cycle of tips to read while waiting. There are no tips, so it only counts its frames.
    void setbeginToCount() { tipCounting = true; }
    void changeTip(const std::string& /*text*/) {}
    void TipOutFirst() {}
    void ChangeTipStr() {}

private:
    void update(float seconds) override;

    std::vector<std::function<void()>> steps;
    std::size_t loadStep = 0;
    bool tipCounting = false;
    int tipFrames = 0;
};

} // namespace nivaro
