#pragma once

#include "game/shell/BaseLayer.h"

namespace nivaro {

class Label;
class PopupCard;
class Sprite;

/// A popup that shows a gesture: shaking for a random game, or swiping down to search.
class NivaroGuides final : public BaseLayer {
public:
    enum class Type { shake = 0, search = 1 };

    /// Drops the tip about shaking in over `screen`.
    static NivaroGuides& showShakeTip(Node& screen);
    /// Any type but 0 is the search tip. It waits for `GuideOutAni` to darken the screen and move.
    static std::unique_ptr<NivaroGuides> createGuideLayerByType(int type);

    explicit NivaroGuides(Type type);

    void GuideOutAni();

private:
    void addHint();
    void shakeAni();
    void searchAni();
    void visibleSelf();
    void hideSelf();

    const Type type;
    Layout& veil;
    PopupCard& panel;
    Sprite* icon = nullptr;
    Label* hint = nullptr;
};

} // namespace nivaro
