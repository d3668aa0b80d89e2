/*
 * Shows a table of best scores and numbers of tries, with one row for each sub-mode of the listed
 * games. The header and the back bar take fixed heights, and the scrolling list gets what is left
 * between them. The scores and tries are read while the rows are built, so the table does not
 * follow later changes.
 */
#include "game/menus/ModeInformation.h"

#include "engine/draw/Sprite.h"
#include "engine/io/Language.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/audio/MusicManager.h"
#include "game/data/GameIds.h"
#include "game/data/ModeBaseData.h"
#include "game/data/ModeConfig.h"
#include "game/menus/SubModeRows.h"
#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

namespace {

constexpr float headerHeight = 85;
constexpr float rowHeight = 80;
/// Of the window's width; the two columns of numbers share the rest.
constexpr float nameShare = 0.4f;

} // namespace

std::unique_ptr<Scene> ModeInformation::scene() {
    return Scene::with(std::make_unique<ModeInformation>());
}

ModeInformation::ModeInformation() {
    add<Layout>({}, winSize, colors::white).setTouchEnabled(true);
    createUpLayer();
    createModeInformationList();
    addBackBar();
}

void ModeInformation::createUpLayer() {
    auto& header = add<Layout>({.at = {0, height() - headerHeight}}, Size{width(), headerHeight}, Color{60, 60, 60});
    // The darker part on the left keeps nameShare of the width. In a window 750 wide it takes 300,
    // and the numbers get the other 450.
    auto& numbers = header.add<Layout>({.at = {nameShare * width(), 0}}, Size{(1 - nameShare) * width(), headerHeight},
                                       Color{100, 100, 100});
    // The share is a fraction of the given part, not of the window. At a width of 750 the headings
    // are centred at 150, and, inside the numbers' part, at 412.5 and 637.5 of the window.
    const auto addHeading = [this](Node& part, float share, const char* text) {
        part.add<Label>({.at = part.size().at({share, 0.5f})}, text, titleFontName, 32);
    };
    addHeading(header, nameShare / 2, localized("Mode", "模式"));
    addHeading(numbers, 0.25f, localized("BestScore", "最高分"));
    addHeading(numbers, 0.75f, localized("Tries", "所玩次数"));
}

void ModeInformation::createModeInformationList() {
    auto& list = add<ListView>({.at = {0, topBarHeight}}, Size{width(), height() - headerHeight - topBarHeight});
    list.setBounce(true);
    list.setScrollBar(10);
    // Ids from games::firstHalloween upwards are left out as a whole range, so a game added above
    // that number does not appear here.
    for (const auto& [gameID, game] : ModeConfig::GetInstance().allEntries()) {
        // The tile that leads to the VIP games is no game, and has no name.
        if (gameID >= games::firstHalloween || gameID == games::vipEntry)
            continue;
        // A game with several sub-modes fills several rows, and one for which subModeRows yields
        // nothing has no row.
        for (const SubModeRow& subMode : subModeRows(*game))
            createListLayer(list, subMode);
    }
}

void ModeInformation::createListLayer(ListView& list, const SubModeRow& subMode) {
    auto& row = list.addItem<Layout>(Size{width(), rowHeight});
    row.add<Layout>({.at = row.size().at(anchor::top), .anchor = anchor::top}, Size{0.9f * width(), 2},
                    Color{224, 224, 224});
    // The texts start at x and are centred on the row's height, so numbers of different lengths
    // line up on the left.
    const auto addText = [&](float x, const std::string& text, float size, Color color) {
        row.add<Label>({.at = {x, rowHeight / 2}, .anchor = anchor::left, .color = color}, text, textFontName, size);
    };
    const float nameSize = isChinese ? 36 : 32;
    // Both ids come from the row's own data, as they do for the best score, so the two figures
    // belong to the same sub-mode.
    const int tries = ModeBaseData::GetInstance().getTimesByGameIDAndModeID(subMode.gameID, subMode.modeID);
    addText(20, subMode.name, nameSize, {138, 138, 138});
    // At a width of 750 the best score starts at 300 + 80 = 380 and the tries at 412.5 + 160 =
    // 572.5. Both are three sizes smaller than the name.
    addText(nameShare * width() + 80, bestText(subMode.gameID, subMode.modeID), nameSize - 3, colors::black);
    addText(0.55f * width() + 160, std::to_string(tries), nameSize - 3, colors::black);
}

void ModeInformation::addBackBar() {
    auto& bar = add<Layout>({}, Size{width(), topBarHeight}, Color{35, 35, 35});
    bar.onTap([this] { event_back(); });
    const auto& caption = bar.add<Label>({.at = bar.size().centre()}, localized("Back", "返回"), titleFontName, 48);
    auto& arrow = bar.add<Sprite>({.scale = 0.8f}, "image/universal/button_back.png");
    // The caption has to exist first, as the arrow is set against its right edge.
    arrow.setPosition({caption.boundingBox().right() + arrow.width() / 2, caption.y()});
    // Points to the right, the side from which event_back brings the settings in.
    arrow.setFlippedX(true);
}

void ModeInformation::event_back() {
    musicManager.playMusicRandom();
    goTo(Screen::settings, Slide::fromRight);
}

} // namespace nivaro
