/*
 * Shows a drawn phone with tiles scrolling down its screen, and lets two bars of swatches change
 * their colours. A tap on a swatch reaches choose, which stores the mode and the number, copies
 * them into colorManage, recolours the tiles and has both bars redraw their ticks. The deque of
 * tiles is shared: addTile appends at the top, AutoMoved shifts the tiles and drops the lowest,
 * and updateColors repaints those present. addPhone has to run before CreateTiles, since it sets
 * the layout and the tile size that the tiles need.
 */
#include "game/themes/colors/ColorSelect.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Fonts.h"
#include "game/shell/TitlePlate.h"
#include "game/themes/colors/ColorBar.h"

namespace nivaro {
namespace {

constexpr const char* framePicture = "ui/theme/colorSelectBg.png";
/// The phone's screen, plain white, where the preview's lanes run; its centre lies 688 above the frame's lower edge.
constexpr Size screenSize{400, 760};
constexpr float screenCentreY = 688;
constexpr const char* backPicture = "image/universal/button_back2.png";
constexpr const char* counterPicture = "image/universal/numBg.png";

constexpr const char* visitsKey = "playNumberColorSelect_v4_15";
constexpr int visitsWithHint = 2;

constexpr int laneCount = 4;
/// Four fill the phone's screen; the others wait above it.
constexpr int rowCount = 6;
/// Points a frame.
constexpr float scrollStep = 12;
constexpr Color lineColor = colors::black.withAlpha(ColorManage::lineAlpha);

} // namespace

std::unique_ptr<Scene> ColorSelect::scene() {
    auto scene = Scene::with(std::make_unique<ColorSelect>());
    scene->setName("noBannerLayer");
    return scene;
}

// The colour manager is added in the initialiser because the member is a reference, and because
// addTile asks it for colours while the constructor is still running.
ColorSelect::ColorSelect() : colorManage(add<ColorManage>({.z = 10})) {
    for (const char* file : {framePicture, backPicture, counterPicture})
        pictures.addFile(file);
    add<ColorLayer>({.z = -2}, colors::white);
    addPhone();
    CreateTiles();
    schedule(&ColorSelect::AutoMoved);
    add<MenuItem>({.at = {50, height() / 2 + 100}, .z = 21, .opacity = 180}, backPicture,
                  "image/universal/button_back2_P.png")
        .onTap([this] { buttonBack_callback(); });
    addCounter();
    addHint();
    addBars();
    BridgeAd::hideAds();
}

void ColorSelect::addPhone() {
    // Lower windows get a smaller phone: a height of 1136 keeps it whole, 1100 gives 0.88 and 1000
    // gives 0.82. The screen and its lanes are children of the frame, so they shrink with it.
    const float scale = height() >= 1136 ? 1 : height() >= 1024 ? 0.88f : 0.82f;
    auto& frame =
        add<Sprite>({.at = {width() / 2, height() - 3}, .anchor = anchor::top, .z = 10, .scale = scale}, framePicture);
    // A block of white rather than a picture of it, which would take 1.2 MB for nothing.
    auto& screen = frame.add<ColorLayer>(
        {.at = Vec2{frame.width() / 2, screenCentreY} - Vec2{screenSize.width / 2, screenSize.height / 2}, .z = -10},
        colors::white, screenSize);
    // Rows wait at heights of 760 and 950, beyond the screen's upper edge, and would be seen there
    // without the clipping.
    auto& clipped = screen.add<Layout>({.name = "lanes"}, screen.size());
    clipped.setClipping(true);
    lanes = &clipped;
    // A quarter of the screen both ways: 400 by 760 gives tiles of 100 by 190.
    tileSize = screen.size() * (1.f / laneCount);
}

void ColorSelect::addCounter() {
    // The preview's score. Nobody plays it, and the phone's frame covers it.
    const Vec2 at{width() / 2, height() - 50};
    add<Sprite>({.at = at, .z = 7, .opacity = 180}, counterPicture);
    add<Label>({.at = at, .z = 8, .color = colors::red}, "0", fonts::bold, 50);
}

void ColorSelect::addHint() {
    // The count is read before it is raised, so the hint appears at counts 0 and 1, and the third
    // visit returns early with 2.
    const int visits = settings().getInt(visitsKey);
    settings().setInt(visitsKey, visits + 1);
    if (visits >= visitsWithHint)
        return;
    auto& panel =
        add<ColorLayer>({.at = {0, 0.75f * height() - 100}, .z = 800}, Color{60, 60, 60, 230}, Size{width(), 200});
    const auto addLine = [&](const char* text, float rise, Color color) -> Label& {
        auto& line =
            panel.add<Label>({.at = panel.size().centre() + Vec2{0, rise}}, text, fonts::body, isChinese() ? 45 : 46);
        line.setTextColor(color);
        line.shrinkToWidth(width() - 40);
        return line;
    };
    setOnPlate(addLine(localized("There are 87 beautiful colors!", "共有87种颜色供您选择！"), 40, colors::red));
    addLine(localized("Drag to see more.", "拖动颜色条可查看全部颜色"), -40, {0, 255, 0});
    // The touch goes on to the bars, which the hint asks the player to drag.
    panel.listen({.touchBegan = [&panel](const Touch&) {
        panel.remove();
        return false;
    }});
}

void ColorSelect::addBars() {
    // Both bars report to the same handler, so a choice in one can clear the tick in the other.
    const auto onChoice = [this](int mode, int number) { choose(mode, number); };
    bars = {&add<TableViewLayer>({.z = 20}, onChoice), &add<TableViewLayer2>({.z = 20}, onChoice)};
}

void ColorSelect::CreateTiles() {
    constexpr float lineWidth = ColorManage::lineWidth;
    // Four lanes need three lines, at 100, 200 and 300. Half the line's width is taken off so that
    // it straddles the border, and z 8 keeps it over the tiles at z 1.
    for (int lane = 1; lane < laneCount; ++lane)
        lanes->add<ColorLayer>({.at = tileSize.at({lane, 0}) - Vec2{lineWidth / 2, 0}, .z = 8}, lineColor,
                               Size{lineWidth, lanes->height()});
    // The rows are made from the bottom up, at 0, 190 and so on to 950, which gives the deque its
    // order.
    for (int row = 0; row < rowCount; ++row)
        addTile(tileSize.height * static_cast<float>(row));
}

void ColorSelect::addTile(float y) {
    const float x = tileSize.width * static_cast<float>(ColorManage::getRandomNumber(0, laneCount));
    auto& tile = lanes->add<ColorLayer>({.at = {x, y}, .z = 1, .name = "tile"}, colorManage.nextTileColor(), tileSize);
    // The offset of -x undoes the tile's own, so the line starts at the left edge and crosses the
    // four lanes. As a child of the tile it moves and goes with it.
    tile.add<ColorLayer>({.at = {-x, 0}}, lineColor, Size{lanes->width(), ColorManage::lineWidth});
    tiles.push_back(&tile);
}

void ColorSelect::AutoMoved() {
    for (Node* tile : tiles)
        tile->shift({0, -scrollStep});
    // One check a frame is enough, as a step of 12 is far less than a tile's 190. After 16 steps
    // the lowest tile is at -192, and the new one goes to -192 + 1140 = 948, exactly 190 above the
    // highest at 758. Starting from the real position instead of a fixed height keeps the rows
    // free of gaps.
    if (Node* lowest = tiles.front(); lowest->y() <= -tileSize.height) {
        addTile(lowest->y() + rowCount * tileSize.height);
        lowest->remove();
        tiles.pop_front();
    }
}

// The settings are written before the bars are told, since markChoice puts the tick where the
// stored choice is. The two fields are set before getTileColors, which gets no arguments, and the
// repaint comes after it.
void ColorSelect::choose(int mode, int number) {
    settings().setInt(ColorManage::modeKey, mode);
    settings().setInt(ColorManage::numberKey, number);
    colorManage.colorMode = mode;
    colorManage.colorNum = number;
    colorManage.getTileColors();
    updateColors();
    for (ColorBar* bar : bars)
        bar->markChoice();
}

void ColorSelect::updateColors() {
    for (Node* tile : tiles)
        tile->setColor(colorManage.nextTileColor());
}

void ColorSelect::buttonBack_callback() {
    BridgeAd::hideAds();
    MusicManager::getInstance().buttonSound();
    // A player who came from the theme gallery returns there; from elsewhere the way back leads to
    // the settings.
    const bool fromGallery = ChangeSceneLoad::GetInstance().preSceneType == Screen::themeGallery;
    goTo(fromGallery ? Screen::themeGallery : Screen::settings, Slide::fromRight);
}

} // namespace nivaro
