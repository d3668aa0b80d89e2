/*
 * Drives the launched game with touches and frames, then reads back what it shows and what it sent
 * outside. Lookups filter the visible nodes by text, picture or name and keep drawing order, so
 * the frontmost match is the last one; a tap also demands that the match is within reach. Sounds,
 * host calls and messages are read from the event log, which `bootOnce` empties after launching.
 * Waits and taps that cannot succeed end in an exception that describes the screen.
 */
#include "tests/support/GameTest.h"

#include "engine/audio/Audio.h"
#include "engine/io/Language.h"
#include "game/data/ModeBaseData.h"
#include "game/menus/StartMain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace nivaro {
namespace {

using Nodes = std::vector<Node*>;
using Kind = OutsideEvent::Kind;

// The slash stops a mere tail of a name from matching: "over.mp3" fits "sounds/over.mp3" but not
// "sounds/gameover.mp3".
bool namesFile(const std::string& path, const std::string& file) {
    return path == file || path.ends_with('/' + file);
}

Nodes matching(Node* root, const std::function<bool(const Node&)>& matches) {
    Nodes nodes = GameTest::findAll<Node>(root);
    std::erase_if(nodes, [&](const Node* node) { return !matches(*node); });
    return nodes;
}

Nodes withText(const std::string& text, Node* root = nullptr) {
    return matching(root, [&](const Node& node) { return node.shownText() == text; });
}

Nodes withPicture(const std::string& picture, Node* root = nullptr) {
    return matching(root, [&](const Node& node) { return namesFile(node.shownPicture(), picture); });
}

Nodes withName(const std::string& name, Node* root = nullptr) {
    return matching(root, [&](const Node& node) { return node.name() == name; });
}

// Relies on the list still being in drawing order, where the last node lies on top.
Node* frontmost(const Nodes& nodes) {
    return nodes.empty() ? nullptr : nodes.back();
}

// Nodes that answer an empty string are left out, while a text that stands on two nodes is listed
// twice.
GameTest::Texts shown(Node* root, std::string (Node::*what)() const) {
    GameTest::Texts found;
    for (const Node* node : GameTest::findAll<Node>(root))
        if (std::string text = (node->*what)(); !text.empty())
            found.push_back(std::move(text));
    return found;
}

GameTest::Texts argumentsOf(const OutsideEvent& event) {
    GameTest::Texts words;
    for (const auto& argument : event.arguments)
        words.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
    return words;
}

GameTest::Texts describe(const EventLog& log, Kind kind, std::string (*word)(const OutsideEvent&)) {
    GameTest::Texts found;
    for (const OutsideEvent& event : log.all())
        if (event.kind == kind)
            found.push_back(word(event));
    return found;
}

// Rounds to the nearest frame, so that a product a hair below a whole number does not lose one.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * framesPerSecond));
}

} // namespace

void GameTest::useLanguage(const std::string& code) {
    options.language = code;
    setLanguage(code);
}

void GameTest::useTablet() {
    options.frameSize = {768, 1024};
    director().setFrameSize(options.frameSize);
}

void GameTest::showScene(std::unique_ptr<Scene> scene) {
    director().replaceScene(std::move(scene));
    step();
}

// A game already launched keeps its scene and its log. Otherwise the two saved values must be set
// before `boot`, since the main menu reads the player's state as it comes up.
void GameTest::bootOnce() {
    if (isLaunched())
        return;
    ModeBaseData::GetInstance().setGetFirstDayMoney(true);
    settings().setBool(StartMain::beginnerKey(), false);
    boot();
    showScene(std::make_unique<Scene>());
    // Silences what the launch started and empties the log, so that a test's own counts begin at
    // zero.
    audio().stopAllEffects();
    forgetEvents();
}

void GameTest::stepSeconds(double seconds) {
    step(framesIn(seconds));
}

// Asks before the first frame, so a condition that already holds answers 0. It is asked once more
// after the last permitted frame, before the wait is given up.
int GameTest::stepUntil(const std::function<bool()>& condition, double limitSeconds) {
    int frames = 0;
    for (; !condition(); ++frames) {
        if (frames >= framesIn(limitSeconds))
            failFor(fmt::format("still waiting after {} s", limitSeconds));
        step();
    }
    return frames;
}

void GameTest::tap(const Node& node) {
    tap(node.worldBox().centre());
}

void GameTest::tapText(const std::string& text) {
    tapFrontmost(withText(text), "the text \"" + text + '"');
}

void GameTest::tapPicture(const std::string& picture) {
    tapFrontmost(withPicture(picture), "the picture " + picture);
}

void GameTest::tapName(const std::string& name) {
    tapFrontmost(withName(name), "the name " + name);
}

// Searches from the back, passing over matches that are out of reach in favour of one further
// behind. The message tells a missing node from one that is there but cannot be touched. `failFor`
// does not return, so `match` is valid at the tap.
void GameTest::tapFrontmost(const Nodes& matches, const std::string& description) {
    const auto match = std::find_if(matches.rbegin(), matches.rend(), [](Node* node) { return isWithinReach(*node); });
    if (match == matches.rend())
        failFor((matches.empty() ? "nothing has " : "nothing within reach has ") + description);
    tap(**match);
}

// Moves in equal parts: from x 0 to x 100 in 10 frames, the finger goes to 10, 20 and so on up to
// 100. With 0 frames there is no move at all, only the landing and the lift.
void GameTest::drag(Vec2 from, Vec2 to, int frames) {
    fingerDown(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        fingerMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    fingerUp(to);
    step();
}

void GameTest::hold(Vec2 point, int frames) {
    fingerDown(point);
    step(frames);
    fingerUp(point);
    step();
}

Node* GameTest::findText(const std::string& text, Node* root) {
    return frontmost(withText(text, root));
}

Node* GameTest::findPicture(const std::string& picture, Node* root) {
    return frontmost(withPicture(picture, root));
}

Node* GameTest::findName(const std::string& name, Node* root) {
    return frontmost(withName(name, root));
}

GameTest::Texts GameTest::texts(Node* root) {
    return shown(root, &Node::shownText);
}

GameTest::Texts GameTest::pictures(Node* root) {
    return shown(root, &Node::shownPicture);
}

// Both are asked because a scene can be waiting to replace the current one before any transition
// has begun.
bool GameTest::isSettled() {
    return !director().isInTransition() && !director().pendingScene();
}

GameTest::Texts GameTest::sounds() {
    return describe(eventLog(), Kind::sound, [](const OutsideEvent& event) { return event.name; });
}

int GameTest::heard(const std::string& file) {
    return static_cast<int>(std::ranges::count_if(sounds(), [&](const auto& path) { return namesFile(path, file); }));
}

GameTest::Texts GameTest::hostCalls() {
    return describe(eventLog(), Kind::host, [](const OutsideEvent& event) {
        return event.arguments.empty() ? event.name
                                       : fmt::format("{}({})", event.name, fmt::join(argumentsOf(event), ", "));
    });
}

// `at` throws for a message event without arguments, where an index would read past the end.
GameTest::Texts GameTest::messages() {
    return describe(eventLog(), Kind::message, [](const OutsideEvent& event) { return argumentsOf(event).at(0); });
}

// Records the failure and lets the test go on, so one run can report several files. The comparison
// is exact: an allowed name must be spelt as it is reported, folders included.
void GameTest::onMissing(const std::string& file) {
    if (std::ranges::find(allowedMissing, file) == allowedMissing.end())
        ADD_FAILURE() << "missing or damaged resource \"" << file << '"';
}

// Throws because a fatal assertion would only leave the function it stands in; the exception also
// unwinds the helpers above it, and lets `get` promise a reference.
void GameTest::failFor(const std::string& reason) {
    throw std::runtime_error(fmt::format("{}; frame {} shows {} with the texts [{}]", reason, director().frame(),
                                         mainLayerName(), fmt::join(texts(), " | ")));
}

} // namespace nivaro
