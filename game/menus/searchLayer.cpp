/*
 * Runs a search panel that is built once, parked below the window and slid in and out by searchOut
 * and searchHide. Events of the text field lead through textFieldEvent to reSetListByStr, which
 * throws the old list away and builds a new one with a row for each sub-mode of the games found. A
 * tap on a row starts that sub-mode.
 */
#include "game/menus/searchLayer.h"

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextField.h"
#include "game/data/Fields.h"
#include "game/data/ModeConfig.h"
#include "game/menus/ButtonCreate.h"
#include "game/menus/GameStart.h"
#include "game/menus/SubModeRows.h"
#include "game/shell/Fonts.h"
#include "game/shell/TextCaret.h"
#include "game/shell/WindowShape.h"

namespace nivaro {

namespace {

constexpr float barHeight = 140;
constexpr float rowHeight = 160;
constexpr int longestText = 16;
/// Where the panel's middle waits, below the window.
constexpr float parkedY = -1363.2f;
constexpr float slideSeconds = 0.3f;

} // namespace

std::unique_ptr<searchLayer> searchLayer::createSearchLayer() {
    return std::make_unique<searchLayer>();
}

searchLayer::searchLayer()
    : root(add<Layout>({.at = {width() / 2, parkedY}, .anchor = anchor::centre, .visible = false}, size())) {
    root.onPress([this] { searchHide(); });
    root.add<Sprite>({.at = size().centre()}, "ui/SearchLayer/searchBg.png").setScaleX(widthScale());
    addTopBar();
}

void searchLayer::addTopBar() {
    // The raised order keeps the bar above the result list, which is added to the same parent
    // later.
    auto& bar = root.add<Layout>({.at = {0, height() - barHeight}, .z = 2}, Size{width(), barHeight});
    auto& banner = bar.add<Sprite>({.at = {isTablet() ? 100 : 25, barHeight / 2}, .anchor = anchor::left},
                                   "ui/SearchLayer/searchBanner.png");
    addField(banner);
    // Added after the field, since the field's touch area spans the banner's whole width and takes
    // in this end too.
    banner
        .add<Layout>({.at = banner.size().at(anchor::right), .anchor = anchor::right, .name = "clear"}, Size{100, 100})
        .onTap([this] { event_deleteText(); });

    auto& cancel = bar.add<Layout>({.at = {banner.boundingBox().right() + 15, 0}}, Size{160, barHeight});
    cancel.add<Label>({.at = {0, barHeight / 2}, .anchor = anchor::left, .opacity = 140}, localized("Cancel", "取消"),
                      fonts::body, 32);
    cancel.onPress([this] { searchHide(); });
}

void searchLayer::addField(Node& banner) {
    field = &banner.add<TextField>({.at = {54, banner.height() / 2}, .anchor = anchor::left},
                                   localized("Search", "搜索"), fonts::body, 32);
    field->setMaxLength(longestText);
    field->setTouchSize({banner.width(), 2 * banner.height()});
    field->setPlaceholderColor(colors::white.withAlpha(140));
    field->setTextColor(colors::white.withAlpha(230));
    field->onEvent([this](TextFieldEvent event) { textFieldEvent(event); });
    cursor = &field->add<TextCaret>({}, *field, Size{3, banner.height() - 12});
}

void searchLayer::searchOut() {
    // A slide out of view that is still running would end in act::hide and make the panel vanish
    // after it had come back.
    root.stopAllActions();
    root.setVisible(true);
    // Restarts from the parked place even if the last slide was cut short.
    root.setY(parkedY);
    root.run(act::moveTo(slideSeconds, size().centre()));
    field->attachKeyboard();
}

void searchLayer::searchHide() {
    root.stopAllActions();
    root.run(act::sequence(act::moveTo(slideSeconds, {root.x(), parkedY}), act::hide()));
    field->detachKeyboard();
}

void searchLayer::textFieldEvent(TextFieldEvent event) {
    // Losing the keyboard leaves the results standing, so that they can still be scrolled and
    // tapped.
    if (event != TextFieldEvent::Detached)
        reSetListByStr(field->text());
    cursorBlink();
}

void searchLayer::event_deleteText() {
    field->setText("");
    field->attachKeyboard();
    // Called by hand, so that the list follows the emptied text without relying on setText to
    // report it.
    textFieldEvent(TextFieldEvent::Deleted);
}

void searchLayer::reSetListByStr(const std::string& text) {
    results.discard();
    const auto& config = ModeConfig::GetInstance();
    // Outside Chinese the text is put in capitals, so that the case typed makes no difference.
    const std::vector<int> found = config.getSearchList(isChinese() ? text : inCapitals(text));
    if (found.empty())
        return;
    results = root.add<ListView>({}, Size{width(), height() - barHeight});
    results->setBounce(true);
    // A game with three sub-modes gives three rows. The IDs come from the same config, so the
    // lookup is dereferenced without a test.
    for (const int gameID : found)
        for (const SubModeRow& subMode : subModeRows(*config.getdataByID(gameID)))
            createListLayer(subMode);
}

void searchLayer::createListLayer(const SubModeRow& subMode) {
    constexpr float tileScale = 0.85f;
    // The tile's centre is fixed at 104, so a wider tile reaches further right by half its extra
    // width, scaled: 40 points more move the text by 17.
    const float textX = 178 + tileScale * (ModeTile::usualSize().width - ModeTile::square.width) / 2;
    // Copies the row's data, since taps come after the loop that passed it has ended.
    const auto event_sellectGame = [subMode] { tryToStart(subMode.gameID, subMode.modeID, Slide::fromRight); };
    auto& row = results->addItem<Layout>(Size{width(), rowHeight}, colors::white.withAlpha(25));
    row.onTap(event_sellectGame);
    row.add<Layout>({.at = {width(), 0}, .anchor = anchor::right}, Size{0.95f * width(), 2}, Color{224, 224, 224, 80});
    // Without a tile the row still shows its text and can be tapped. The tile's own button gets
    // the same handler, so that picture and row do the same.
    if (auto tile = ButtonCreate::createButtonByID(subMode.gameID, subMode.modeID))
        row.add({.at = {104, rowHeight / 2}, .scale = tileScale}, std::move(tile)).button.onTap(event_sellectGame);
    row.add<Label>({.at = {textX, 85}, .anchor = anchor::bottomLeft, .opacity = 230}, subMode.name, fonts::body, 34);
    row.add<Label>({.at = {textX, 75}, .anchor = anchor::topLeft, .opacity = 100},
                   localized("Bestscore:", "最高分:") + bestText(subMode.gameID, subMode.modeID), fonts::body, 32);
}

void searchLayer::cursorBlink() {
    cursor->follow();
}

} // namespace nivaro
