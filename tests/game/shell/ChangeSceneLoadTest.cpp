/*
 * Follows the router as it changes screens, and checks what it remembers, how scenes slide in,
 * which result it shows and which sounds stay loaded. A request moves the current type to the
 * previous one even if no scene comes of it, so the tests look at the types and at the scene
 * separately. The last part swaps in an audio device that lists its loaded sounds.
 */
#include "game/shell/ChangeSceneLoad.h"

#include "engine/draw/DrawList.h"
#include "game/data/GlobalData.h"
#include "game/data/ModeBaseData.h"
#include "game/result/GameOverSence.h"
#include "game/shell/DoorCurtain.h"
#include "tests/support/GameTest.h"
#include "tests/support/SoundsOnHand.h"

namespace nivaro {
namespace {

/// Notes where its scene's corner is drawn.
struct Probe final : Node {
    void draw(DrawList&, const Matrix& toWorld) override { drawnAt = toWorld.apply(Vec2{}); }

    Vec2 drawnAt;
};

class ChangeSceneLoadTest : public GameTest {
protected:
    ChangeSceneLoadTest() {
        boot();
        // The score of 4321 marks this record, so a test can tell it from one passed through
        // overParam.
        ModeBaseData::GetInstance().lastGameOver = {.score = 4321, .modeID = 1, .gameID = 10001};
    }

    ChangeSceneLoad& router = ChangeSceneLoad::GetInstance();
};

TEST_F(ChangeSceneLoadTest, ARequestThatBuildsNothingIsRememberedAndLeavesTheScreen) {
    const Scene* before = director().runningScene();
    // No scene is built for this ID, yet the router counts the game as running and leaves curScene
    // empty.
    goToGame(4711, 1, Slide::fromRight);
    EXPECT_EQ(router.preSceneType, Screen::mainMenu);
    EXPECT_TRUE(router.isGameRunning());
    EXPECT_FALSE(router.curScene);

    goTo(Screen::nothing);
    step(2);
    EXPECT_EQ(router.preSceneType, Screen::game);
    EXPECT_EQ(router.curSceneType, Screen::nothing);
    EXPECT_EQ(router.lastLaunchType, Screen::game);
    EXPECT_FALSE(router.isGameRunning());
    EXPECT_EQ(director().runningScene(), before);
    EXPECT_TRUE(isSettled());
}

TEST_F(ChangeSceneLoadTest, AScreenSlidesInFromTheSideAskedFor) {
    // The expected side is the direction in which the new scene's corner lies during the slide:
    // (1, 0) is still to the right. An unlisted slide such as 7 must put the scene in place
    // without any offset.
    const std::pair<Slide, Vec2> cases[] = {
        {Slide::fromRight, {1, 0}}, {Slide::fromLeft, {-1, 0}}, {Slide::fromTop, {0, 1}}, {Slide{7}, {0, 0}}};
    for (const auto& [slide, side] : cases) {
        goTo(Screen::gameOver, slide);
        // Five frames in, the slide is still under way; after 15 more it has to be over.
        step(5);
        ASSERT_EQ(router.curScene, director().runningScene());
        const Probe& probe = router.curScene->add<Probe>();
        DrawList list;
        director().drawScenes(list);
        // Normalizing drops the distance, so the check does not depend on how far the slide has
        // come.
        EXPECT_EQ(probe.drawnAt.normalized(), side);
        step(15);
        EXPECT_TRUE(isSettled());
    }
    EXPECT_EQ(router.lastLaunchType, Screen::none);
}

TEST_F(ChangeSceneLoadTest, TheResultComesFromTheRecordGivenAndAnUnlistedTypeShowsTheLastOne) {
    const gameOverParam other{.score = 987, .modeID = 1, .gameID = 10001};
    // The router keeps a pointer to this local record, so the record has to live until the result
    // has been built.
    router.overParam = &other;
    goTo(Screen::gameOver, Slide::none);
    stepSeconds(1);
    EXPECT_TRUE(findText("987"));

    goTo(Screen::nothing);
    // The type 25 is remembered as it was given, and the result is taken from lastGameOver because
    // no record was passed for it.
    goTo(Screen{25}, Slide::none);
    stepSeconds(1);
    EXPECT_TRUE(findText("4321", &get<GameOverSence>()));
    EXPECT_EQ(router.preSceneType, Screen::nothing);
    EXPECT_EQ(router.curSceneType, Screen{25});
    EXPECT_FALSE(router.curScene);
}

TEST_F(ChangeSceneLoadTest, TheCurtainsHalvesMeetAsTheLogoAndPartAgain) {
    auto& curtain = showAlone<DoorCurtain>(false);
    curtain.doorCloseAni(Screen::settings);
    stepSeconds(0.5);
    const Rect left = curtain.child(700)->children().at(0)->worldBox();
    const Rect right = curtain.child(701)->children().at(0)->worldBox();
    // The left half ends at 320, the middle of the 640 wide screen, exactly where the right half
    // begins, so there is neither a gap nor an overlap.
    EXPECT_EQ(left.right(), 320);
    EXPECT_EQ(right, Rect(320, left.y, left.width, left.height));

    curtain.doorOpenAni();
    stepSeconds(0.5);
    // Once open, the curtain must have removed itself from the scene.
    EXPECT_FALSE(find<DoorCurtain>());
}

class ScreenSoundsTest : public GameTest {
protected:
    ScreenSoundsTest() {
        options.makeAudioDevice = [this] {
            auto device = std::make_unique<SoundsOnHand>();
            // The pointer is taken before ownership passes to the caller. It does not own the
            // device and is only good for as long as the game keeps it.
            sounds = device.get();
            return device;
        };
        // The option must be set first, since the device is made during the restart.
        restart();
    }

    bool allNotesLoaded() const {
        const std::string folder = GlobalData::getMusicPath();
        return std::ranges::all_of(GlobalData::getInstance().noteSamples,
                                   [&](const std::string& sample) { return sounds->loaded.contains(folder + sample); });
    }

    SoundsOnHand* sounds = nullptr;
};

TEST_F(ScreenSoundsTest, LeavingAGameUnloadsItsEffectsAndKeepsTheInstrumentsNotes) {
    // std::ranges::includes needs both ranges sorted, which a std::set provides.
    const std::set<std::string> effects = {"music/musicOther/merge.wav", "music/musicOther/move.wav"};
    // A game's effects load in the frames after it shows, one a frame.
    constexpr int framesToLoadEffects = 4;
    openGame(10047);
    EXPECT_FALSE(std::ranges::includes(sounds->loaded, effects)) << "its first frames wait for none of them";
    step(framesToLoadEffects);
    ASSERT_TRUE(allNotesLoaded());
    EXPECT_TRUE(std::ranges::includes(sounds->loaded, effects));

    openScreen(Screen::mainMenu);
    stepSeconds(1);
    // Each effect is checked by itself, because a negated includes would already pass with only
    // one of them unloaded.
    for (const std::string& effect : effects)
        EXPECT_FALSE(sounds->loaded.contains(effect)) << effect;
    EXPECT_TRUE(allNotesLoaded());

    openGame(10047);
    step(framesToLoadEffects);
    EXPECT_TRUE(std::ranges::includes(sounds->loaded, effects)) << "the game loads them again";
}

} // namespace
} // namespace nivaro
