/*
 * Carries out one line of text as a command on the harness, the monkey or the bot and answers with
 * a line of JSON. execute() wraps the line in a Call, dispatch() takes the first word and looks up
 * its function, and that function reads the remaining words, acts, and puts its results into the
 * Call's answer. A std::runtime_error thrown on the way drops that answer and yields one with the
 * error instead.
 */
#include "apps/drive/Driver.h"

#include "apps/drive/Answer.h"
#include "apps/drive/Inspection.h"
#include "apps/drive/Words.h"
#include "engine/core/Services.h"
#include "engine/draw/Renderer.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "game/data/FestivalManager.h"
#include "game/data/ModeBaseData.h"
#include "game/festivals/GiftLayer.h"
#include "game/festivals/halloween/HallowModeSelect.h"
#include "game/modes/framework/ModeFactory.h"
#include "game/modes/mix/MixFactory.h"
#include "game/result/GameOverSence.h"
#include "game/shell/ChangeSceneLoad.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

namespace nivaro {
namespace {

/// One command being carried out. It reads all its arguments before it acts, so a malformed line changes nothing.
struct Call {
    Harness& game;
    Monkey& monkey;
    Bot& bot;
    Words words;
    Answer answer{true};

    /// The last argument.
    template <class Value>
    Value last(Value (Words::*read)()) {
        // finish() runs before the value is handed back, so the caller has not acted yet if the
        // rest of the line is refused.
        Value value = (words.*read)();
        words.finish();
        return value;
    }

    Vec2 lastPoint() {
        const float x = words.real();
        return {x, last(&Words::real)};
    }

    std::string lastPath() {
        if (words.atEnd())
            throw std::runtime_error("a path is missing");
        // Made absolute against the process's working directory, so the harness's own rule for
        // relative paths, which starts from the writable folder, does not come into play.
        return std::filesystem::absolute(words.rest());
    }
};

using Command = void (*)(Call&);
using Commands = std::map<std::string, Command>;

// Takes one word and leaves the others to the command, so tables can nest: in "host mic 0.5" the
// main table takes host, the table in host() takes mic, and 0.5 is left for last().
void dispatch(const Commands& commands, Call& call) {
    const std::string name = call.words.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw std::runtime_error(fmt::format("unknown command '{}'", name));
    command->second(call);
}

template <void (Harness::*operation)()>
void plain(Call& call) {
    call.words.finish();
    (call.game.*operation)();
}

template <void (Harness::*operation)(Vec2, int)>
void finger(Call& call) {
    // The finger comes first on the line though last in the call: "down 2 100 200" is finger 2 at
    // (100, 200). It is read in a statement of its own because C++ leaves the order of evaluating
    // arguments open.
    const int id = call.words.integer();
    (call.game.*operation)(call.lastPoint(), id);
}

// The kind decides how the value is read and which setter stores it, as in "set level int 3". Text
// takes what rest() gives and so has no finish() after it.
void set(Call& call) {
    const std::string key = call.words.key();
    const std::string kind = call.words.word();
    if (kind == "int")
        settings().setInt(key, call.last(&Words::integer));
    else if (kind == "float")
        settings().setFloat(key, call.last(&Words::real));
    else if (kind == "bool")
        settings().setBool(key, call.last(&Words::flag));
    else if (kind == "text")
        settings().setString(key, call.words.rest());
    else
        throw std::runtime_error(fmt::format("'{}' is none of int, float, bool and text", kind));
}

void get(Call& call) {
    // A key that is not found is no error: it answers null.
    if (const auto value = settings().find(call.last(&Words::key)))
        call.answer.put("value", *value);
    else
        call.answer.put("value", nullptr);
}

void listSettings(Call& call) {
    call.words.finish();
    call.answer.putObjects("settings", settings().all(), [&](const auto& setting) {
        call.answer.put("key", setting.first);
        call.answer.put("value", setting.second);
    });
}

void boot(Call& call) {
    call.words.finish();
    call.answer.put("frames", call.game.boot());
}

// Both numbers after the type may be left out: a type alone asks for game 0 and mode 1, a type and
// 7 for game 7 and mode 1. The photo editor's type is followed by a path instead.
void open(Call& call) {
    const int type = call.words.integer();
    if (type == static_cast<int>(Screen::photoEditor)) {
        call.game.openPhotoEditor(call.lastPath());
        return;
    }
    const int game = call.words.atEnd() ? 0 : call.words.integer();
    const int mode = call.words.atEnd() ? 1 : call.last(&Words::integer);
    call.game.open(type, game, mode);
}

// For commands that change the game's own objects before, or without, calling a harness method
// that checks.
void requireLaunched(const Call& call) {
    if (!call.game.isLaunched())
        throw std::runtime_error("the game is not launched");
}

/// The game decorates its screens for a festival only when it is told to.
void festival(Call& call) {
    static const std::map<std::string, Festival> festivals{{"none", Festival::none},
                                                           {"halloween", Festival::halloween},
                                                           {"christmas", Festival::christmas},
                                                           {"newyear", Festival::newYear}};
    const auto chosen = festivals.find(call.last(&Words::word));
    if (chosen == festivals.end())
        throw std::runtime_error("no such festival");
    // The launch chooses none.
    requireLaunched(call);
    FestivalManager& manager = FestivalManager::getInstance();
    manager.curFestival = chosen->second;
    manager.isFestivalOn = chosen->second != Festival::none;
}

Node& shownResult() {
    for (Node* node : visibleNodes())
        if (dynamic_cast<GameOverSence*>(node))
            return *node;
    throw std::runtime_error("no result is showing");
}

/// A gift comes over the result screen, which it pays through.
template <class Gift>
void overResult() {
    constexpr int giftZ = 1000;
    shownResult().add<Gift>({.z = giftZ});
}

/// What the router does not build.
void show(Call& call) {
    static const std::map<std::string, void (*)()> screens{
        {"HallowModeSelect", [] { director().replaceScene(HallowModeSelect::scene()); }},
        {"ChristmasGameOver", overResult<ChristmasGameOver>},
        {"NewYearGameOver", overResult<NewYearGameOver>},
    };
    const auto chosen = screens.find(call.last(&Words::word));
    if (chosen == screens.end())
        throw std::runtime_error("no such screen");
    // step() checks this as well, but only after the scene would have been replaced.
    requireLaunched(call);
    chosen->second();
    call.game.step();
}

void tilt(Call& call) {
    const float x = call.words.real();
    // The last two numbers travel as a point: with "tilt 0.5 0 -1", x is 0.5 and rest is (0, -1),
    // which supplies y and z.
    const Vec2 rest = call.lastPoint();
    call.game.tilt(x, rest.x, rest.y);
}

void host(Call& call) {
    static const Commands answers{
        {"video-ready", [](Call& call) { call.game.scriptedHost().setVideoReady(call.last(&Words::flag)); }},
        {"video-end", [](Call& call) { call.game.scriptedHost().endVideo(call.last(&Words::flag)); }},
        {"photo", [](Call& call) { call.game.scriptedHost().deliverPhoto(call.lastPath()); }},
        {"mic", [](Call& call) { call.game.scriptedHost().setMicrophoneLevel(call.last(&Words::real)); }},
    };
    dispatch(answers, call);
}

void screen(Call& call) {
    call.words.finish();
    call.answer.put("type", call.game.screenType());
    call.answer.put("layer", mainLayerName());
    call.answer.put("size", std::array{windowSize().width, windowSize().height});
    call.answer.put("frame", director().frame());
    const ModeBaseData* player = findService<ModeBaseData>();
    // A mix leaves the flag up at its end.
    const bool showsResult =
        std::ranges::any_of(visibleNodes(), [](const Node* node) { return dynamic_cast<const GameOverSence*>(node); });
    // Zero stands for no game in progress. The player's data may be absent, so the pointer is
    // tested before its flag is read, and a visible result overrules a flag that is still up.
    const bool isPlaying = ChangeSceneLoad::GetInstance().isGameRunning() && player && player->isInGame && !showsResult;
    call.answer.put("playing", isPlaying ? player->getCurGameID() : 0);
}

void nodes(Call& call) {
    call.words.finish();
    Answer& answer = call.answer;
    answer.putObjects("nodes", visibleNodes(), [&](const Node* node) {
        const Rect box = node->worldBox();
        const Color color = node->shownColor();
        answer.put("kind", className(*node));
        answer.put("box", std::array{box.x, box.y, box.width, box.height});
        answer.put("color", std::array{color.r, color.g, color.b});
        answer.put("opacity", color.a);
        answer.put("tag", node->tag());
        answer.put("name", node->name());
        answer.put("touchable", node->isTouchable());
        // Text and picture are left out when empty, so a reader must not count on either key.
        if (const std::string text = node->shownText(); !text.empty())
            answer.put("text", text);
        if (const std::string picture = node->shownPicture(); !picture.empty())
            answer.put("picture", picture);
    });
}

void events(Call& call) {
    call.words.finish();
    Answer& answer = call.answer;
    // take() empties the log, so an event is answered once and the next call starts after it.
    answer.putObjects("events", call.game.eventLog().take(), [&](const OutsideEvent& event) {
        using Kind = OutsideEvent::Kind;
        answer.put("frame", event.frame);
        if (event.kind == Kind::host) {
            answer.put("kind", "host");
            answer.put("method", event.name);
            answer.put("args", event.arguments);
        } else if (event.kind == Kind::message) {
            answer.put("kind", "message");
            answer.put("title", event.name);
            // A message must carry its text as the first argument, since front() needs a list that
            // is not empty.
            answer.put("text", event.arguments.front());
        } else {
            answer.put("kind", event.kind == Kind::sound ? "sound" : "missing");
            answer.put("file", event.name);
        }
    });
}

void games(Call& call) {
    call.words.finish();
    call.answer.putObjects("games", listGames(), [&](const GameListing& game) {
        call.answer.put("id", game.gameID);
        call.answer.put("modes", game.subModes);
    });
    call.answer.put("mixes", listMixes());
}

void stats(Call& call) {
    call.words.finish();
    // Draws first so that the counters belong to the present frame; without OpenGL, draw() throws
    // and no statistics are answered.
    call.game.draw();
    const RenderStats stats = renderer().stats();
    call.answer.put("nodes", Node::liveCount());
    call.answer.put("textures", stats.textures);
    call.answer.put("textureBytes", stats.textureBytes);
    call.answer.put("drawCalls", stats.drawCalls);
}

// Lambdas without captures turn into plain function pointers, so short commands can stand in the
// table itself.
const Commands commands{
    {"set", set},
    {"get", get},
    {"settings", listSettings},
    {"launch", plain<&Harness::launch>},
    {"boot", boot},
    {"step", [](Call& call) { call.game.step(call.last(&Words::count)); }},
    {"open", open},
    {"show", show},
    {"festival", festival},
    {"down", finger<&Harness::fingerDown>},
    {"move", finger<&Harness::fingerMove>},
    {"up", finger<&Harness::fingerUp>},
    {"tap", [](Call& call) { call.game.tap(call.lastPoint()); }},
    {"tilt", tilt},
    {"type", [](Call& call) { call.game.type(call.words.rest()); }},
    {"back", plain<&Harness::pressBack>},
    {"background", plain<&Harness::enterBackground>},
    {"foreground", plain<&Harness::enterForeground>},
    {"host", host},
    {"monkey", [](Call& call) { call.answer.put("screens", call.monkey.play(call.last(&Words::count))); }},
    {"play", [](Call& call) { call.answer.put("moves", call.bot.play(call.last(&Words::count))); }},
    {"screen", screen},
    {"nodes", nodes},
    {"events", events},
    {"games", games},
    {"shot", [](Call& call) { call.game.screenshot(call.lastPath()); }},
    {"stats", stats},
};

} // namespace

std::string Driver::execute(std::string_view line) {
    try {
        // Checked before the line is looked at, so after quitting no command runs, not even one
        // that only inspects.
        if (director().hasQuit())
            throw std::runtime_error("the game has quit");
        Call call{game, monkey, bot, Words(line)};
        dispatch(commands, call);
        return call.answer.finish();
    } catch (const std::runtime_error& error) {
        // The Call is gone by now with its half-written answer, so the error goes into a fresh one
        // that opens with false. The mark stays up, though later lines are still tried. File
        // system errors arrive here too, as they derive from std::runtime_error.
        failed = true;
        Answer answer(false);
        answer.put("error", error.what());
        return answer.finish();
    }
}

} // namespace nivaro
