#include "bench/tour/Stops.h"

#include "apps/drive/Bot.h"
#include "apps/drive/Harness.h"
#include "apps/drive/Inspection.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/Image.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "game/data/CollectJson.h"
#include "game/data/MixerJson.h"
#include "game/data/ModeConfig.h"
#include "game/economy/GetGiftScene.h"
#include "game/economy/SignTip.h"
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
    return [request](Harness&) { goTo(request); };
}

/// Null when the router builds nothing.
const Node* layerBuiltFor(const Request& request) {
    goTo(request);
    const Scene* scene = ChangeSceneLoad::GetInstance().curScene.get();
    return scene ? scene->mainLayer() : nullptr;
}

template <class Kind>
bool isShown() {
    return std::ranges::any_of(visibleNodes(), [](const Node* node) { return dynamic_cast<const Kind*>(node); });
}

Node& mainLayer() {
    return *director().runningScene()->mainLayer();
}

/// The themes take turns. Those with a tile skin cost the most.
int themeForTurn(std::size_t turn) {
    std::vector<int> themes;
    for (const tagDataCollect* theme : CollectJson::getInstance().ordered())
        if (theme->id != plainThemeID && theme->id < firstSkinlessThemeID)
            themes.push_back(theme->id);
    return themes[turn % themes.size()];
}

void addGames(std::vector<Stop>& stops) {
    const GameTable boards = tileLaneGames();
    std::size_t turn = 0;
    for (const auto [id, subModes] : listGames()) {
        const MODE_DATA_STRUCT* entry = ModeConfig::GetInstance().getdataByID(id);
        const auto stopFor = [&, id = id](int subMode, Stop::Kind kind) {
            return Stop{.name = fmt::format("{}:{} {}", id, subMode, entry ? entry->displayName : ""),
                        .kind = kind,
                        .ask = asking({.type = Screen::game, .gameID = id, .modeID = subMode})};
        };
        const bool isBoard = std::ranges::find(boards, id, &GameEntry::gameID) != boards.end();
        for (int subMode = 1; subMode <= subModes; ++subMode)
            stops.push_back(stopFor(subMode, isBoard ? Stop::Kind::board : Stop::Kind::game));
        if (entry && entry->record->acceptsThemes) {
            Stop& themed = stops.emplace_back(stopFor(1, Stop::Kind::game));
            themed.theme = themeForTurn(turn++);
            themed.name += fmt::format(", theme {}", themed.theme);
        }
    }
    for (const auto& [mix, games] : MixerJson::getInstance().mixes())
        if (const Request request{.type = Screen::mixGame, .gameID = mix}; layerBuiltFor(request))
            stops.push_back({.name = fmt::format("mix {}", mix), .kind = Stop::Kind::game, .ask = asking(request)});
}

/// As large as a photo is ever kept. Answers its path.
std::string savePhoto() {
    const std::string path = files().writablePath() + "tour-photo.jpg";
    if (!Image(Image::maxSide * 3 / 4, Image::maxSide, colors::white).save(path))
        throw std::runtime_error("cannot write " + path);
    return path;
}

void addRoutedScreens(std::vector<Stop>& stops) {
    for (int type = static_cast<int>(Screen::themeGallery); type <= static_cast<int>(Screen::photoEditor); ++type) {
        Request request{.type = static_cast<Screen>(type)};
        if (request.type == Screen::photoEditor)
            request.text = savePhoto();
        if (const Node* layer = layerBuiltFor(request); layer && !ChangeSceneLoad::GetInstance().isGameRunning())
            stops.push_back({.name = fmt::format("screen {} {}", type, className(*layer)), .ask = asking(request)});
    }
}

void addPopups(std::vector<Stop>& stops) {
    const auto overMenu = [&](const char* name, void (*show)()) {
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
    Bot(game).play(10 * framesPerSecond);
}

void addEndings(std::vector<Stop>& stops) {
    for (const int theme : {0, themeForTurn(0)}) {
        const std::string over = theme ? " over a theme" : " over a board";
        stops.push_back(
            {.name = "continue" + over, .theme = theme, .prepare = playAndLookAway, .hasArrived = isShown<Relive>});
        stops.push_back({.name = "result" + over,
                         .theme = theme,
                         .prepare = playAndLookAway,
                         .hasArrived = isShown<GameOverSence>});
    }
}

} // namespace

std::vector<Stop> listStops() {
    std::vector<Stop> stops;
    addGames(stops);
    addEndings(stops);
    addRoutedScreens(stops);
    addPopups(stops);
    return stops;
}

} // namespace nivaro
