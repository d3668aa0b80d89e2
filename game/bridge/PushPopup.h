#pragma once

#include "engine/draw/ColorLayer.h"

namespace nivaro {

/// Another app's picture over the darkened, frozen scene. "No" closes it; any other touch opens the app's store page.
class PushPopup final : public ColorLayer {
public:
    PushPopup(std::string picturePath, std::string link);

private:
    void onEnter() override;
    void onExit() override { resume(); }
    void onTouchEnded(const Touch&) override { RemoveLy(true); }

    void pause(Node& node);
    /// Only what `pause` stopped.
    void resume();
    void imgSeqActCallback();
    void onClickBtnNo() { RemoveLy(false); }
    void onClickBtnYes() { RemoveLy(true); }
    void RemoveLy(bool yes);
    void close_callback();

    std::string picturePath;
    std::string link;
    std::vector<Handle<Node>> frozen;
    /// False while it fades in or out.
    bool asking = false;
};

} // namespace nivaro
