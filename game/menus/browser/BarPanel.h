#pragma once

#include "game/menus/browser/BottomButton.h"
#include "game/menus/browser/BrowserShade.h"
#include "game/menus/browser/PopularRows.h"

namespace nivaro {

/// The popular games, the favourites or the mixes, sliding up under a copy of their button in the bar.
class BarPanel final : public BrowserShade {
public:
    BarPanel(const BottomButton& pressed, const PopularRows& popular);

private:
    /// Sizes the panel to a grey body of this height.
    Layout& addBody(float height);
    void createLayout(const PopularRows& popular);
    static void layoutAddChild(const PopularRows& popular, float gap, Node& body);
    void createFavoriteLayout();
    void createMixLayer(Color color);
    void slideIn();
    void onShadeEvt() override;

    const BottomButton::Kind kind;
    Layout& panel;
};

} // namespace nivaro
