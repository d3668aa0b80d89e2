/*
 * Opens one of three panels over the shade, chosen by the kind of the button pressed. The chosen
 * builder sets the panel's size, the copied button and its strip are added on top, and slideIn
 * uses that size to start the panel off low and move it up. A touch on the shade closes it, but
 * not while it is moving.
 */
#include "game/menus/browser/BarPanel.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/data/ModeConfig.h"
#include "game/menus/ButtonCreate.h"
#include "game/menus/GameStart.h"
#include "game/menus/MixModule.h"
#include "game/menus/TableFavourite.h"
#include "game/shell/Fonts.h"
#include "game/shell/WindowShape.h"

namespace nivaro {

namespace {

constexpr Color bodyColor{206, 206, 190};
constexpr int popularColumns = 3;

} // namespace

BarPanel::BarPanel(const BottomButton& pressed, const PopularRows& popular) : kind(pressed.kind), panel(add<Layout>()) {
    if (kind == BottomButton::Kind::popular)
        createLayout(popular);
    else if (kind == BottomButton::Kind::favorites)
        createFavoriteLayout();
    else
        createMixLayer(pressed.background());

    const float bar = BottomButton::barHeight();
    // Continues the button's colour from the top of the bar up to the body.
    panel.add<Layout>({.at = {0, bar}}, Size{width(), BottomButton::panelBottom() - bar}, pressed.background());
    // It takes no touches, so a tap on it is one on the shade.
    panel.add<BottomButton>({}, kind);
    slideIn();
}

// The body begins at panelBottom, above the strip and the button, so the panel is taller than the
// body by that much.
Layout& BarPanel::addBody(float height) {
    panel.setSize({width(), BottomButton::panelBottom() + height});
    return panel.add<Layout>({.at = {0, BottomButton::panelBottom()}}, Size{width(), height}, bodyColor);
}

void BarPanel::createLayout(const PopularRows& popular) {
    const Size tile = ModeTile::usualSize();
    const float gap = (width() - popularColumns * tile.width) / (popularColumns + 1);
    // Room for two rows of tiles with a gap below, between and above them.
    layoutAddChild(popular, gap, addBody(2 * tile.height + 3 * gap));
}

void BarPanel::layoutAddChild(const PopularRows& popular, float gap, Node& body) {
    const Size tile = ModeTile::usualSize();
    const Size pitch{tile.width + gap, tile.height + gap};
    for (int place = 0; place < std::ssize(popular); ++place) {
        const maxGameTimes row = popular[place];
        auto game = ButtonCreate::createButtonByID(row.gameID, row.modeID);
        // The place is still used up, so a game without a button leaves a hole and the others do
        // not shift.
        if (!game)
            continue;
        // Places 0 to 2 fill the upper row and 3 to 5 the lower: place 4 gives column 1 and row 1
        // - 4 / 3 = 0, counted from the bottom.
        const Vec2 corner = Vec2{gap, gap} + pitch.at({place % popularColumns, 1 - place / popularColumns});
        ModeTile& button = body.add({.at = corner + tile.centre()}, std::move(game)).button;
        button.onTap([&button, row] { onEnterGameEvt2(button, row.gameID, row.modeID, Slide::fromRight); });
        if (row.isUpdate)
            button.add({.at = tile.at(anchor::topRight) - Vec2{20, 20}}, BaseLayer::createTipCircle(1));
    }
}

void BarPanel::createFavoriteLayout() {
    const Layout& body = addBody(isTablet() ? 700 : 750);
    // With no favourites saved, a hint on how to add some takes the table's place.
    if (!ModeConfig::GetInstance().favorites().empty()) {
        panel.add({.at = body.position()}, TableFavourite::createByHeight(body.height() - 45));
        return;
    }
    auto& hint = panel.add<Label>(
        {.at = panel.size().centre() + Vec2{20, 140}, .color = colors::black, .opacity = 130},
        localized("When finish a mode,you can add it to Favorites by click the HEART on the top left corner.",
                  "完成一个模式后,可点击结束界面的\"心形\"按钮添加到这里."),
        fonts::title(), isChinese() ? 38 : 36);
    hint.setWrapWidth(560);
    hint.setAlignment(TextAlign::Left);
}

void BarPanel::createMixLayer(Color color) {
    Layout& body = addBody(height() - BottomButton::panelBottom() - 220);
    body.add<Layout>({.at = {0, body.height()}, .anchor = anchor::topLeft},
                     Size{width(), 0.31f * BottomButton::barHeight()}, color);
    panel.add<MixModule>();
    // Replaces the size from addBody, which stops 220 short of the top, with that of the whole
    // shade. It must come before slideIn, which reads the height.
    panel.setSize(size());
}

void BarPanel::slideIn() {
    const bool isFavorites = kind == BottomButton::Kind::favorites;
    // Covers the panel's contents so that nothing on it can be tapped during the slide; the end of
    // the sequence removes it.
    auto& blocker = panel.add<Layout>({}, panel.size());
    blocker.setTouchEnabled(true);
    // A panel 800 high starts at -800, just out of sight. The favourites start one bar height
    // further up, at -700 for a bar of 100.
    panel.setY((isFavorites ? BottomButton::barHeight() : 0) - panel.height());
    const auto onFavAndPopEndEvt = [&blocker] { blocker.remove(); };
    panel.run(act::sequence(act::moveTo(isFavorites ? 0.2f : 0.15f, {}), onFavAndPopEndEvt), moving);
}

void BarPanel::onShadeEvt() {
    // The tag given to the slide in slideIn is what is looked up here.
    if (panel.hasAction(moving))
        return;
    // Closing the popular games or the favourites records how many favourites there are now; the
    // mixer leaves the number alone.
    if (kind != BottomButton::Kind::mixer)
        ModeBaseData::GetInstance().setFavoriteNumber(static_cast<int>(ModeConfig::GetInstance().favorites().size()));
    remove();
}

} // namespace nivaro
