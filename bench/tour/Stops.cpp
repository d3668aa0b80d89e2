/*
 * Puts together the list of stops, each a name with functions that prepare, request and recognise
 * one game or screen. Games come from the factory's list, while mixes and most screens are found
 * by trial: the router is asked for each, and only what gets a layer is listed. Listing therefore
 * moves the running game from scene to scene. The stored functions run later, when the tour visits
 * the stop, and what they do in `prepare` stays out of the measured time.
 */
#include "bench/tour/Stops.h"

#include "apps/drive/Bot.h"
#include "apps/drive/Harness.h"
#include "apps/drive/Inspection.h"
#include "bench/tour/World3D.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/Image.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "game/data/CollectJson.h"
#include "game/data/GameIds.h"
#include "game/data/MixerJson.h"
#include "game/data/ModeConfig.h"
#include "game/economy/GetGiftScene.h"
#include "game/economy/SignTip.h"
#include "game/festivals/GiftLayer.h"
#include "game/festivals/halloween/HallowModeSelect.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/framework/Relive.h"
#include "game/result/GameOverSence.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Diamonds.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace nivaro {
namespace {

using Request = ChangeSceneLoad::ChangeSceneData;

constexpr int arcadeGame = 10003;
constexpr int popupZ = 1000;

std::function<void(Harness&)> asking(Request request) {
    request.transition = Slide::none;
    // The request is held by value, because the function that lists the stop has long returned
    // when this runs. It can also run several times in one visit, since the tour arrives anew
    // whenever a game stops being playable.
    return [request](Harness&) { goTo(request); };
}

/// Null when the router builds nothing.
const Node* layerBuiltFor(const Request& request) {
    // This really goes to the screen. The layer that is returned belongs to the router's current
    // scene, so it has to be looked at before the next request.
    goTo(request);
    const Scene* scene = ChangeSceneLoad::GetInstance().curScene.get();
    return scene ? scene->mainLayer() : nullptr;
}

template <class Kind>
bool isShown() {
    // The cast also accepts classes derived from Kind, and the node may sit at any depth of what
    // is visible.
    return std::ranges::any_of(visibleNodes(), [](const Node* node) { return dynamic_cast<const Kind*>(node); });
}

// Needs a running scene that has a main layer, which for the popups is the menu that their
// `prepare` opened.
Node& mainLayer() {
    return *director().runningScene()->mainLayer();
}

/// The themes take turns. Those with a tile skin cost the most.
int themeForTurn(std::size_t turn) {
    std::vector<int> themes;
    for (const tagDataCollect* theme : CollectJson::getInstance().ordered())
        if (theme->id != plainThemeID && theme->id < firstSkinlessThemeID)
            themes.push_back(theme->id);
    // The remainder starts the round again: with three such themes, turn 4 takes the second. The
    // table must hold at least one, or this would divide by zero.
    return themes[turn % themes.size()];
}

/// A festival's games are started through the router's doors of their own, as their menus do.
Screen doorOf(int gameID) {
    // The ranges are tested from the highest first id down. An id past firstHalloween may well be
    // past the other two limits as well, so another order could send it through the wrong door.
    if (gameID >= games::firstHalloween)
        return Screen::halloweenGame;
    if (gameID >= games::firstNewYear)
        return Screen::newYearGame;
    return gameID >= games::firstChristmas ? Screen::christmasGame : Screen::game;
}

void addGames(std::vector<Stop>& stops) {
    const GameTable boards = tileLaneGames();
    std::size_t turn = 0;
    for (const auto [id, subModes] : listGames()) {
        const MODE_DATA_STRUCT* entry = ModeConfig::GetInstance().getdataByID(id);
        // This lambda is called only within the same round of the loop, so it can refer to
        // `entry`. A game without an entry in the table gets an empty display name.
        const auto stopFor = [&, id = id](int subMode, Stop::Kind kind) {
            return Stop{.name = fmt::format("{}:{} {}", id, subMode, entry ? entry->displayName : ""),
                        .kind = kind,
                        .ask = asking({.type = doorOf(id), .gameID = id, .modeID = subMode})};
        };
        const bool isBoard = std::ranges::find(boards, id, &GameEntry::gameID) != boards.end();
        for (int subMode = 1; subMode <= subModes; ++subMode)
            stops.push_back(stopFor(subMode, isBoard ? Stop::Kind::board : Stop::Kind::game));
        if (entry && entry->record->acceptsThemes) {
            // Only sub-mode 1 is repeated over a theme, and always as a game, even when its plain
            // stop is a board. The turn moves on only here, so successive themed games get
            // successive themes, with names that end like ", theme 7".
            Stop& themed = stops.emplace_back(stopFor(1, Stop::Kind::game));
            themed.theme = themeForTurn(turn++);
            themed.name += fmt::format(", theme {}", themed.theme);
        }
    }
    for (const auto& [mix, games] : MixerJson::getInstance().mixes())
        if (const Request request{.type = Screen::mixGame, .gameID = mix}; layerBuiltFor(request))
            stops.push_back({.name = fmt::format("mix {}", mix), .kind = Stop::Kind::game, .ask = asking(request)});
}

void addRoutedScreens(std::vector<Stop>& stops, const std::string& photo) {
    // Runs over the numeric values of Screen from themeGallery up to, but not including,
    // photoEditor, so a new screen placed between them is picked up without a change here.
    for (int type = static_cast<int>(Screen::themeGallery); type < static_cast<int>(Screen::photoEditor); ++type) {
        const Request request{.type = static_cast<Screen>(type)};
        // A screen that starts a game is left out, because it would be listed as one to watch and
        // the bot would never play it.
        if (const Node* layer = layerBuiltFor(request); layer && !ChangeSceneLoad::GetInstance().isGameRunning())
            stops.push_back({.name = fmt::format("screen {} {}", type, className(*layer)), .ask = asking(request)});
    }
    // The editor always comes up with a photo. Building it only to list it would decode the photo before the first
    // stop, where a player never has one, and the tour would carry what that leaves behind.
    stops.push_back({.name = fmt::format("screen {} EditorPhoto", static_cast<int>(Screen::photoEditor)),
                     .ask = asking({.type = Screen::photoEditor, .text = photo})});
}

void addPopups(std::vector<Stop>& stops) {
    const auto overMenu = [&](const char* name, void (*show)()) {
        // Opening the menu is preparation, so the measured build is that of the popup alone.
        // `show` is a plain function pointer, which the stop can keep; the lambdas passed below
        // convert to one because they capture nothing.
        stops.push_back({.name = fmt::format("{} over the menu", name),
                         .prepare = [](Harness& game) { game.open(static_cast<int>(Screen::mainMenu)); },
                         .ask = [show](Harness&) { show(); }});
    };
    overMenu("shop", [] { openDiamondShop(mainLayer(), popupZ); });
    overMenu("sign-in", [] { mainLayer().add<SignTip>({.z = popupZ}, SignTip::Callbacks{}).TipOut(); });
    overMenu("present", [] { mainLayer().add<GetGiftScene>({.z = popupZ}, 1, [](int) {}); });
}

void playAndLookAway(Harness& game) {
    game.open(static_cast<int>(Screen::game), arcadeGame);
    // The bot goes out of scope after these ten seconds, so nothing touches the game any more and
    // it runs towards its end by itself.
    Bot(game).play(10 * framesPerSecond);
}

void addEndings(std::vector<Stop>& stops) {
    // Theme 0 stands for none, and the tour then sets the plain background.
    for (const int theme : {0, themeForTurn(0)}) {
        const std::string over = theme ? " over a theme" : " over a board";
        // There is no `ask`: the screen comes up by itself after the play, and the tour steps
        // until `hasArrived` sees it. Its build time is then that of the last step and the first
        // drawing.
        stops.push_back(
            {.name = "continue" + over, .theme = theme, .prepare = playAndLookAway, .hasArrived = isShown<Relive>});
        stops.push_back({.name = "result" + over,
                         .theme = theme,
                         .prepare = playAndLookAway,
                         .hasArrived = isShown<GameOverSence>});
    }
}

/// Played, looked away from, and the continue let pass.
void playToResult(Harness& game) {
    constexpr int longestWait = 30 * framesPerSecond;
    playAndLookAway(game);
    // The result is looked for before the limit is tested, so one that appears on the very last
    // permitted step still counts.
    for (int waited = 0; !isShown<GameOverSence>(); ++waited) {
        if (waited == longestWait)
            throw std::runtime_error("the result did not come up");
        game.step();
    }
}

template <class Gift>
void addGift(const char* name, Festival festival, std::vector<Stop>& stops) {
    // The result is reached in `prepare`, so only the gift's own cost is measured. The gift
    // becomes a child of the result screen, which has to be visible when `ask` runs.
    stops.push_back({.name = fmt::format("{} gift over the result", name),
                     .festival = festival,
                     .prepare = playToResult,
                     .ask =
                         [](Harness&) {
                             for (Node* node : visibleNodes())
                                 if (dynamic_cast<GameOverSence*>(node))
                                     node->add<Gift>({.z = popupZ});
                         },
                     .hasArrived = isShown<Gift>});
}

/// What the router does not build: the Halloween games' own menu, and what a festival brings to the result.
void addFestivals(std::vector<Stop>& stops) {
    // The scene is handed straight to the director, past the router, so the router's record of the
    // current screen is not updated by this stop.
    stops.push_back({.name = "screen HallowModeSelect",
                     .ask = [](Harness&) { director().replaceScene(HallowModeSelect::scene()); }});
    for (const auto& [festival, name] : {std::pair{Festival::halloween, "Halloween"},
                                         {Festival::christmas, "Christmas"},
                                         {Festival::newYear, "New Year"}})
        stops.push_back({.name = fmt::format("result at {}", name),
                         .festival = festival,
                         .prepare = playAndLookAway,
                         .hasArrived = isShown<GameOverSence>});
    addGift<ChristmasGameOver>("Christmas", Festival::christmas, stops);
    addGift<NewYearGameOver>("New Year", Festival::newYear, stops);
}

void add3DScene(std::vector<Stop>& stops) {
    stops.push_back({.name = "3D test scene", .ask = [](Harness&) { director().replaceScene(makeWorld3D()); }});
}

} // namespace

std::string savePhoto() {
    const std::string path = files().writablePath() + "tour-photo.jpg";
    // Multiplying before dividing keeps the whole-number result right: a maxSide of 1024 would
    // give 768 by 1024, whereas 3 / 4 on its own is 0.
    if (!Image(Image::maxSide * 3 / 4, Image::maxSide, colors::white).save(path))
        throw std::runtime_error("cannot write " + path);
    return path;
}

// The photo has to stay on disk until the editor's stop has been visited, because only its path is
// kept.
std::vector<Stop> listStops(const std::string& photo) {
    std::vector<Stop> stops;
    addGames(stops);
    addEndings(stops);
    addRoutedScreens(stops, photo);
    addPopups(stops);
    addFestivals(stops);
    add3DScene(stops);
    return stops;
}

} // namespace nivaro
