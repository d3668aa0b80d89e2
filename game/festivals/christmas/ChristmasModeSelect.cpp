/*
 * Builds the Christmas menu and starts the game whose box is tapped. The constructor seeds the
 * random numbers, then Wbody lays out sky, tree and snow, fills boxList and hangs one box on the
 * tree for each entry. An entry's index ties together its box, its caption and the game that
 * startGame opens. Starting a game and going back both change the music and drop unused textures
 * before the screen changes.
 */
#include "game/festivals/christmas/ChristmasModeSelect.h"

#include "engine/animation/AnimatedLayout.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/festivals/FestivalMenu.h"
#include "game/festivals/SnowLayer.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Swipe.h"

#include <string>

namespace nivaro {

namespace {

constexpr int treeZ = 2;
constexpr int frontSnowZ = 20;
constexpr int backZ = 10;
constexpr int boxTag = 2;
constexpr int captionHolderTag = 10;
constexpr int captionZ = 5;
constexpr Size hitArea{150, 160};

struct Caption {
    const char* english;
    const char* chinese;
};

/// The games have no row in the mode table, so their boxes carry the menu's own captions.
constexpr Caption captions[] = {{"CLASSIC", "经典"}, {"BLOCKS", "方块"}, {"DRIVE", "开车"}, {"CONNECT", "连线"}};

constexpr Size skySize{768, 1136};
/// Rows of the sky from its top where the snow's picture begins.
constexpr float snowTop = 880;

// The radius also picks the picture: 3 loads "rukou_star3.png", so a new radius needs a picture of
// that number.
struct Star {
    Vec2 at;
    int radius;
};

/// From the sky's top left.
constexpr Star stars[] = {{{90, 140}, 3},  {{650, 230}, 4}, {{520, 90}, 2},
                          {{200, 330}, 2}, {{700, 480}, 3}, {{60, 560}, 2}};

/// The night sky over the snow, centred in the window, in pieces: a strip whose rows are each one colour, which the
/// painter shades from its corners, its stars, and the snow.
void addSky(Node& screen) {
    auto& sky = screen.add<Node>({.at = screen.size().centre(), .anchor = {0.5f, 0.5f}});
    sky.setSize(skySize);
    auto& gradient = sky.add<Sprite>({.at = skySize.centre()}, "HolidayRes/Christmas/ui/rukou_sky.png");
    // Stretched sideways alone, which changes nothing in a picture whose rows are each one colour:
    // one 8 wide would be scaled by 96 to fill 768.
    gradient.setScaleX(skySize.width / gradient.width());
    // Star positions count down from the top while nodes count up from the bottom, so 140 becomes
    // 1136 - 140 = 996.
    for (const auto& [at, radius] : stars)
        sky.add<Sprite>({.at = {at.x, skySize.height - at.y}},
                        "HolidayRes/Christmas/ui/rukou_star" + std::to_string(radius) + ".png");
    // Anchored by its top left corner at 1136 - 880 = 256, the snow hangs down from there.
    sky.add<Sprite>({.at = {0, skySize.height - snowTop}, .anchor = {0, 1}}, "HolidayRes/Christmas/ui/rukou_snow.png");
}

void addSnow(Node& screen, int type, int z) {
    auto& snow = screen.add<SnowLayer>({.z = z});
    snow.initData(type);
}

} // namespace

std::unique_ptr<Scene> ChristmasModeSelect::scene() {
    return Scene::with(std::make_unique<ChristmasModeSelect>());
}

ChristmasModeSelect::ChristmasModeSelect() {
    // Seeding comes before Wbody, because addBox draws a random number for each box. The clock is
    // cut to whole seconds, so two menus opened within the same second start from the same seed.
    seedRand31(static_cast<std::uint32_t>(wallClock().seconds()));
    Wbody();
    BridgeAd::hideAds();
    enableSwipeBack(*this);
}

void ChristmasModeSelect::Wbody() {
    const float width = winSize.width;
    const float height = winSize.height;
    addSky(*this);
    add<Sprite>({.at = {width * 0.5f, height}, .anchor = {0.5f, 1}, .z = treeZ},
                "HolidayRes/Christmas/ui/rukou_deng.png");
    // Shorter windows push the foot of the tree below the bottom edge, by 120 at 960 and by 50 at
    // 1024. The boxes are children of the tree and move down with it.
    const float drop = height == 960 ? 120 : height == 1024 ? 50 : 0;
    auto& tree = add<Sprite>({.at = {width * 0.5f, -drop}, .anchor = {0.5f, 0}, .z = treeZ},
                             "HolidayRes/Christmas/ui/rukou_shu.png");
    addSnow(*this, 1, frontSnowZ);
    addSnow(*this, 2, 0);

    // The list must be full before the loop, since addBox and the tap handlers look entries up by
    // index. Each entry also needs a caption at the same index in captions.
    boxList = {{500000, 3, "", "", 524, 504},
               {500001, 1, "", "", 265, 584},
               {500002, 1, "", "", 413, 736},
               {500003, 1, "", "", 285, 356}};
    for (std::size_t index = 0; index < boxList.size(); ++index)
        addBox(index, tree);

    auto& back = add<Button>({.z = backZ}, "HolidayRes/Christmas/ui/christmas_1010_return.png");
    // The place depends on the button's own size, so it can be set once the picture has given the
    // button its width and height.
    back.setPosition({back.width() * 0.5f + 20, height - back.height() * 0.5f - 20});
    back.onTap([this] {
        musicManager.playMusicRandom();
        textureCache().removeUnused();
        leaveFestivalMenu();
    });
}

void ChristmasModeSelect::addBox(std::size_t index, Node& tree) {
    const MODEDATA& record = boxList[index];
    auto& box = tree.add<AnimatedLayout>({.at = {record.x, record.y}, .tag = boxTag},
                                         "action/16christmas/16christmas_liwuhe2.csb");
    box.showFrame(0);
    keepShaking(box, 2 * randomReal());

    // An invisible touch area, with alpha 0. Moving it left by half its width, 75, centres it on
    // the box's origin, and it reaches up from there.
    auto& hit = box.add<Layout>({.at = {-hitArea.width / 2, 0}}, hitArea, Color{255, 0, 0, 0});
    // The handler keeps the index and not the record, so it reads whatever boxList holds at the
    // time of the tap.
    hit.onTap([this, index] { startGame(boxList[index]); });

    // The caption hangs on the part of the box that shakes.
    if (Node* holder = box.part("caption"); holder && holder->tag() == captionHolderTag) {
        // Chinese captions are all 30. In English the first box gets 26 and the last 27, and the
        // ones between get 30.
        const float size = isChinese ? 30 : index == 0 ? 26 : index + 1 == boxList.size() ? 27 : 30;
        const Caption& caption = captions[index];
        holder->add<Label>({.at = {holder->width() * 0.5f, 50}, .z = captionZ},
                           isChinese ? caption.chinese : caption.english, titleFontName, size);
    }
}

void ChristmasModeSelect::startGame(const MODEDATA& box) {
    musicManager.playMusicRandom();
    textureCache().removeUnused();
    goTo({.type = Screen::christmasGame, .transition = Slide::fromRight, .gameID = box.gameID, .modeID = box.modeID});
}

} // namespace nivaro
