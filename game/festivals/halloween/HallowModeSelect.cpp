/*
 * Shows the Halloween menu: a night picture with six shaking items, each of which starts a game,
 * and a button back. Wbody fills buttonList and calls addButton for each record, which places the
 * item, sends out a swarm of bats and ties a tap to startGame by the record's index. startGame
 * looks the record up again and goes to the game with its IDs.
 */
#include "game/festivals/halloween/HallowModeSelect.h"

#include "engine/animation/AnimatedLayout.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/festivals/FestivalMenu.h"
#include "game/shell/ChangeSceneLoad.h"

namespace nivaro {

namespace {

constexpr const char* layoutFile = "action/16wanshengjie/16wanshengjie.csb";
constexpr int buttonTag = 22;
constexpr int batZ = 50;
constexpr float captionY = 71;
constexpr Color captionColor{127, 48, 0};

} // namespace

std::unique_ptr<Scene> HallowModeSelect::scene() {
    return Scene::with(std::make_unique<HallowModeSelect>());
}

HallowModeSelect::HallowModeSelect() {
    Wbody();
    BridgeAd::hideAds();
}

void HallowModeSelect::Wbody() {
    auto& night = add<Sprite>({.at = winSize.centre()}, "HolidayRes/HalloweenRes/HallowModeSelect/HallowSelectBg.png");
    // Each record holds the game and mode IDs, the English and Chinese captions and the item's
    // place, which is in the night picture's space as the items are its children. Taps find their
    // record by index later, so the list must keep its order once the buttons are made.
    buttonList = {{400002017, 2, "CLASSIC", "经典", 206, 860}, {400002018, 1, "ARCADE", "街机", 432, 912},
                  {400002019, 1, "BOUNCE", "弹跳", 369, 676},  {400002020, 1, "FLAPPY", "贱鸟", 174, 600},
                  {400002021, 1, "CUT", "切", 610, 605},       {400002022, 1, "BLOCKS", "砖块", 431, 430}};
    for (std::size_t index = 0; index < buttonList.size(); ++index)
        addButton(index, night);

    auto& back = add<Button>({}, "HolidayRes/HalloweenRes/halloweenBack.png");
    // Half the picture's size and 20 more leaves a margin of 20 at the left and top: 100 by 80 in
    // a window 1136 high stands at 70, 1076.
    back.setPosition({back.width() * 0.5f + 20, winSize.height - back.height() * 0.5f - 20});
    back.onTap([this] {
        musicManager.playMusicRandom();
        // Read at the tap: only a player who came from the festival chooser returns there, and any
        // other scene before this one leads to the main menu.
        const bool fromChooser = ChangeSceneLoad::GetInstance().preSceneType == Screen::festivalChooser;
        goTo(fromChooser ? Screen::festivalChooser : Screen::mainMenu, Slide::fromLeft);
    });
}

void HallowModeSelect::addButton(std::size_t index, Node& night) {
    const MODEDATA& record = buttonList[index];
    auto& node = night.add<AnimatedLayout>({.at = {record.x, record.y}}, layoutFile);
    node.showFrame(0);
    keepShaking(node, 2 * randomReal());

    // Grouped, and gone once the last bat has flown.
    night.add<ParticleSystem>({.at = {record.x, record.y}, .z = batZ, .scale = 3},
                              "HolidayRes/HalloweenRes/halloweenBat" + std::to_string(randomInt(1, 2)) + ".plist");

    Node* button = node.part("button");
    auto* picture = node.part<Sprite>("button");
    // The layout's "button" part must be a sprite with tag 22. Otherwise the item still shakes and
    // has its bats, but gets no caption and takes no tap. The check has to precede setTag, which
    // overwrites the 22 with the index.
    if (!button || button->tag() != buttonTag || !picture)
        return;
    button->setTag(static_cast<int>(index));
    // A fully transparent layer as large as the picture takes the taps.
    auto& hit = picture->add<Layout>({}, picture->size(), Color{0, 0, 0, 0});
    hit.onTap([this, index] { startGame(index); });
    picture->add<Label>({.at = {picture->width() * 0.5f, captionY}, .color = captionColor},
                        isChinese ? record.chineseCaption : record.englishCaption, titleFontName, isChinese ? 35 : 30);
}

void HallowModeSelect::startGame(std::size_t index) {
    musicManager.playMusicRandom();
    const MODEDATA& record = buttonList[index];
    goTo({.type = Screen::halloweenGame,
          .transition = Slide::fromRight,
          .themeID = 0,
          .gameID = record.gameID,
          .modeID = record.modeID});
}

} // namespace nivaro
