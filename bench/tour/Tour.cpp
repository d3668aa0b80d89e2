#include "bench/tour/Tour.h"

#include "apps/drive/Bot.h"
#include "bench/tour/NoteProbe.h"
#include "engine/core/FrameTime.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/data/CollectJson.h"
#include "game/data/ModeBaseData.h"
#include "game/modes/framework/ModeBase.h"
#include "game/shell/ChangeSceneLoad.h"

#include <ctime>
#include <stdexcept>

namespace nivaro {
namespace {

constexpr int longestWaitFrames = 30 * framesPerSecond;
/// The continue screen stays no longer.
constexpr int longestScreenFrames = 4 * framesPerSecond;

/// Time on the processor is what a machine that is busy with other work disturbs least.
template <class Work>
double cpuMilliseconds(clockid_t clock, Work work) {
    timespec start{}, end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

template <class Work>
double onAllThreads(Work work) {
    return cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID, work);
}

const ModeBase* runningMode() {
    return dynamic_cast<const ModeBase*>(director().runningScene()->mainLayer());
}

bool isPlayable() {
    const ModeBase* mode = runningMode();
    return mode && !mode->reliveOffered && ModeBaseData::GetInstance().isInGame;
}

/// The bot, or in a game where it has found no move, a finger that drums on the middle of the window.
class Hands {
public:
    explicit Hands(Harness& game) : game(game), bot(game) {}

    /// Whether it has queued a touch for the next frame.
    bool move() {
        constexpr int patienceFrames = 3 * framesPerSecond;
        constexpr int framesPerBeat = 12;
        if (bot.move())
            return botKnowsTheGame = true;
        if (botKnowsTheGame || ++idleFrames < patienceFrames || idleFrames % framesPerBeat != 0)
            return false;
        game.fingerDown(windowSize().centre());
        game.fingerUp(windowSize().centre());
        return true;
    }

private:
    Harness& game;
    Bot bot;
    bool botKnowsTheGame = false;
    int idleFrames = 0;
};

void countTouch(NoteProbe::Outcome outcome, Figures& figures) {
    ++figures.touches;
    figures.notes += outcome != NoteProbe::Outcome::noNote;
    figures.notesAfterFileRead += outcome == NoteProbe::Outcome::afterFileRead;
}

} // namespace

Tour::Tour(TourOptions wanted)
    : options(std::move(wanted)), game({.makeAudioDevice = [this] {
          auto device = std::make_unique<NoteProbe>();
          probe = device.get();
          return device;
      }}) {
    if (options.drawGame)
        renderer().useCurrentContext(options.windowDepth);
    ModeBaseData::GetInstance().setGetFirstDayMoney(true);
    game.launch();
    // Writing it takes three times its size for a moment, which at the start adds nothing to the peak.
    const std::string photo = savePhoto();
    // As in the player, every frame of the loading is drawn.
    for (int frame = 0; ChangeSceneLoad::GetInstance().curSceneType != Screen::mainMenu || director().pendingScene();
         ++frame) {
        if (frame == longestWaitFrames)
            throw std::runtime_error("the main menu did not come up");
        game.step();
        if (options.drawGame)
            draw();
    }
    draw();
    stops_ = listStops(photo);
}

void Tour::draw() {
    options.drawGame ? options.drawGame() : game.draw();
}

/// So that the next stop finds none of its pictures loaded, unless the game keeps them for good.
void Tour::showNothing() {
    director().replaceScene(std::make_unique<Scene>());
    game.step();
    textureCache().removeUnused();
    game.eventLog().take();
}

double Tour::arriveAt(const Stop& stop) {
    showNothing();
    ModeBaseData::GetInstance().setBgIDInCollect(stop.theme ? stop.theme : plainThemeID);
    FestivalManager::getInstance().curFestival = stop.festival;
    stop.prepare(game);
    draw();
    double lastFrame = onAllThreads([&] {
        stop.ask(game);
        game.step();
    });
    for (int waited = 0; !stop.hasArrived(); ++waited) {
        if (waited == longestWaitFrames)
            throw std::runtime_error(stop.name + " did not come up");
        lastFrame = onAllThreads([&] { game.step(); });
    }
    // Pictures are decoded when they are first drawn.
    const double firstDrawing = onAllThreads([&] { draw(); });
    return lastFrame + std::max(firstDrawing - onAllThreads([&] { draw(); }), 0.0);
}

void Tour::measureDrawing(double logic, Figures& figures) {
    const double frame = logic + onAllThreads([&] { draw(); });
    const double floor = onAllThreads(options.drawFloor);
    floor_.add(floor);
    figures.frames.add(frame);
    figures.againstFloor.add(frame / floor);
    const int calls = renderer().stats().drawCalls;
    figures.drawCalls = std::max(figures.drawCalls, calls);
    if (isPlayable() && runningMode()->gameStarted)
        figures.drawCallsInPlay = std::max(figures.drawCallsInPlay, calls);
}

Figures Tour::visit(const Stop& stop) {
    Figures figures{.stop = &stop, .build = arriveAt(stop)};
    const int frames = stop.isGame() ? options.frames : std::min(options.frames, longestScreenFrames);
    Hands hands(game);
    double allLogic = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        if (stop.isGame() && !isPlayable())
            arriveAt(stop);
        const bool touches = stop.isGame() && hands.move();
        if (touches)
            probe->listen();
        const double logic = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID, [&] { game.step(); });
        if (const Scene* scene = director().runningScene(); stop.isGame() && scene)
            figures.hasPhysicsOr3D = figures.hasPhysicsOr3D || scene->physicsWorld() || !scene->cameras().empty() ||
                                     (runningMode() && runningMode()->hasOwnBodies);
        allLogic += logic;
        if (touches)
            countTouch(probe->stopListening(), figures);
        if (frame % options.drawEvery == 0)
            measureDrawing(logic, figures);
    }
    figures.logicSpeed = frames * frameTime * 1e3 / allLogic;
    return figures;
}

} // namespace nivaro
