/*
 * Lists the mixes as rows and starts the one that is tapped. The list fills the space between the
 * bottom panel and a strip kept free at the top, and the colours of the rows show what has been
 * tapped since the screen was built.
 */
#include "game/menus/MixModule.h"

#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "game/audio/MusicManager.h"
#include "game/data/MixerJson.h"
#include "game/menus/GameStart.h"
#include "game/menus/browser/BottomButton.h"
#include "game/modes/framework/MixIcons.h"
#include "game/shell/Fonts.h"

namespace nivaro {

namespace {

/// Kept free above the list.
constexpr float headroom = 250;
constexpr float rowHeight = 150;
constexpr Color rowColor{206, 206, 190, 180};
constexpr Color selectedColor{140, 228, 27};
constexpr Color visitedColor{248, 243, 231, 180};

} // namespace

std::unique_ptr<Scene> MixModule::scene() {
    return Scene::with(std::make_unique<MixModule>());
}

void MixModule::addScrollView() {
    const float bottom = BottomButton::panelBottom();
    // With a window 1334 high and the panel's edge at 150, the list is 934 high.
    auto& list = add<ListView>({.at = {0, bottom}}, Size{winSize.width, winSize.height - bottom - headroom});
    list.setBackground({220, 220, 220});
    list.setBounce(true);
    list.setScrollBar(10);
    for (const auto& [mixID, mix] : MixerJson::getInstance().mixes())
        addRow(list, mixID);
}

void MixModule::addRow(ListView& list, int mixID) {
    auto& row = list.addItem<Layout>(Size{winSize.width, rowHeight}, rowColor);
    row.add<Layout>({.at = {30, 0}}, Size{winSize.width - 60, 2}, Color{140, 140, 140, 150});
    row.add<Label>({.at = {40, rowHeight / 2}, .opacity = 180}, std::to_string(mixID), titleFontName, 34)
        .setTextColor(colors::black.withAlpha(180));
    row.add<MixIcons>({.at = row.size().centre()}, mixID, fonts::title());
    row.onTap([this, &row, mixID] { onSelectMode(row, mixID); });
}

// The row is coloured before the start is tried, so it stays marked even if there is no such game.
void MixModule::onSelectMode(Layout& row, int mixID) {
    musicManager.playMusicRandom();
    // The last row turns to the visited colour before the new one is marked. In this order a
    // second tap on the same row still ends with the selected colour.
    if (selectedRow)
        selectedRow->setBackground(visitedColor);
    selectedRow = &row;
    row.setBackground(selectedColor);
    tryToStart(mixID, 1, Slide::fromRight, Screen::mixGame);
}

} // namespace nivaro
