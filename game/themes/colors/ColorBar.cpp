/*
 * Builds two sideways-scrolling bars of swatches, one for palettes and one for single colours, and
 * passes a touched swatch to the handler as a mode and a number. The base class runs the table and
 * marks the chosen cell, while the derived classes supply what differs between the bars. The
 * choice is read from the settings and not stored here, so `markChoice` has to follow a change of
 * those settings to move the marker.
 */
#include "game/themes/colors/ColorBar.h"

#include "engine/action/Actions.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/CustomTableViewCell.h"

#include <fmt/core.h>

#include <algorithm>

namespace nivaro {
namespace {

constexpr float barHeight = 90;
constexpr float sideMargin = 10;
/// A new bar glides from its end to its start, which shows that it scrolls.
constexpr float glideSeconds = 2;
constexpr const char* markerName = "marker";

/// The cells of the single colours.
enum Cell { randomCell, defaultCell, firstFixedCell };

} // namespace

ColorBar::ColorBar(Shape shape, ChoiceHandler onChoice)
    : shape(shape), onChoice(std::move(onChoice)), swatches(loadSheet("image/spriteFrame/tileColors.plist")) {}

void ColorBar::fill() {
    TableViewSource& source = *this;
    table = &add<TableView>({.at = {sideMargin, shape.y}}, source, Size{windowSize().width - 2 * sideMargin, barHeight},
                            ScrollDirection::Horizontal);
    table->reloadData();
    // The jump to the end comes after the reload, which gives the table its cells, and before the
    // glide, which starts from there.
    table->scrollToEnd();
    table->scrollToStart(glideSeconds);
}

SpriteFrame ColorBar::swatch(std::string_view name) const {
    const auto found = std::ranges::find(swatches, name, &SpriteFrame::name);
    // An unknown name gives an empty frame, not an error.
    return found == swatches.end() ? SpriteFrame() : *found;
}

Size ColorBar::tableCellSizeForIndex(int) const {
    return {shape.cellWidth, barHeight};
}

std::unique_ptr<TableViewCell> ColorBar::tableCellAtIndex(int index) {
    auto cell = std::make_unique<CustomTableViewCell>();
    const Sprite& picture = cell->add({.anchor = anchor::bottomLeft}, createSwatch(index));
    // Each cell gets a marker, shown or hidden, because `markChoice` looks it up by name without
    // testing for null.
    cell->add<Sprite>({.at = picture.size().centre(), .tag = index, .name = markerName, .visible = isChosen(index)},
                      swatch("tileColorSelect.png"));
    return cell;
}

void ColorBar::tableCellTouched(TableViewCell& cell) {
    onChoice(shape.colorMode, numberOf(cell.index()));
}

bool ColorBar::isChosen(int cell) const {
    // Both bars read the same two settings, and a number alone does not tell which bar it belongs
    // to, so the mode must match too. With no mode stored, `fixedMode` applies.
    return settings().getInt(ColorManage::modeKey, ColorManage::fixedMode) == shape.colorMode &&
           settings().getInt(ColorManage::numberKey) == numberOf(cell);
}

void ColorBar::markChoice() {
    for (int index = 0; index < shape.cells; ++index)
        if (const Node* cell = table->cellAtIndex(index))
            cell->child(markerName)->setVisible(isChosen(index));
}

// The default palette and the default colour each have the number after the last of their table.

TableViewLayer::TableViewLayer(ChoiceHandler onChoice)
    : ColorBar(
          {.colorMode = ColorManage::perTileMode, .cells = ColorManage::paletteCount + 1, .cellWidth = 200, .y = 140},
          std::move(onChoice)) {
    // The bar is filled here and not in the base constructor, where virtual calls would not yet
    // reach this class's `createSwatch`.
    fill();
}

std::unique_ptr<Sprite> TableViewLayer::createSwatch(int cell) const {
    return std::make_unique<Sprite>(swatch(fmt::format("tilesColorMulti{}.png", cell)));
}

TableViewLayer2::TableViewLayer2(ChoiceHandler onChoice)
    : ColorBar({.colorMode = ColorManage::fixedMode,
                .cells = firstFixedCell + ColorManage::fixedColorCount,
                .cellWidth = 100,
                .y = 30},
               std::move(onChoice)) {
    fill();
}

// Cells 0 and 1 are the random and the default colour, so cell 5 gives `firstFixedColor` + 3,
// while cell 1 gives `firstFixedColor` + `fixedColorCount`, one past the last fixed colour.
int TableViewLayer2::numberOf(int cell) const {
    if (cell == randomCell)
        return ColorManage::anyFixedColor;
    return ColorManage::firstFixedColor + (cell == defaultCell ? ColorManage::fixedColorCount : cell - firstFixedCell);
}

SpriteFrame TableViewLayer2::fixedSwatch(int color) const {
    return swatch(fmt::format("tilesColorAll{}.png", color));
}

std::unique_ptr<Sprite> TableViewLayer2::createSwatch(int cell) const {
    // Pictures of fixed colours count from 0, so cell 2 shows "tilesColorAll0.png".
    if (cell != randomCell)
        return std::make_unique<Sprite>(cell == defaultCell ? swatch("tilesColorDefault.png")
                                                            : fixedSwatch(cell - firstFixedCell));
    std::vector<SpriteFrame> frames;
    for (const int color : {0, 8, 13, 25, 41, 52, 63, 69})
        frames.push_back(fixedSwatch(color));
    // The random cell stands for no single colour, so it runs through eight sample swatches for as
    // long as it exists.
    auto changing = std::make_unique<Sprite>(frames.front());
    changing->run(act::forever(act::animate(frames, 0.3f)));
    return changing;
}

} // namespace nivaro
