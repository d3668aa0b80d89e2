#include "apps/drive/Bot.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/draw/Renderer.h"
#include "engine/io/Files.h"
#include "game/modes/framework/ModeFactory.h"
#include "tests/support/GameTest.h"

namespace nivaro {
namespace {

using Request = ChangeSceneLoad::ChangeSceneData;

class ScreenChangesTest : public GameTest {
protected:
    struct Footprint {
        long nodes, textures, textureBytes;
    };

    /// Every game and every other screen.
    static std::vector<Request> round() {
        std::vector<Request> requests;
        for (const GameListing& game : listGames())
            requests.push_back({.type = Screen::game, .gameID = game.gameID, .modeID = game.subModes});
        for (int type = 1; type <= static_cast<int>(Screen::photoEditor); ++type)
            requests.push_back({.type = static_cast<Screen>(type), .gameID = 1, .text = files().fullPath("icon.png")});
        return requests;
    }

    /// Leaves some screens in mid-slide, some in play, and some after the loss or with the result up. Answers how
    /// many were built.
    int goRound() {
        constexpr int secondsLeftAlone[] = {0, 2, 10};
        // Other numbers would bring other titles, and their glyphs stay in the atlas.
        seedRandom(1);
        int changes = 0;
        for (Request request : round()) {
            request.transition = static_cast<Slide>(changes % 4);
            goTo(request);
            if (!ChangeSceneLoad::GetInstance().curScene)
                continue;
            bot.play(++changes % 5 == 0 ? 5 : 3 * framesPerSecond);
            stepSeconds(secondsLeftAlone[changes % 3]);
            draw();
        }
        return changes;
    }

    Footprint footprint() {
        // The router drops the pictures of a screen only when it leaves the next one.
        for (int visit = 0; visit < 2; ++visit)
            openScreen(Screen::settings);
        draw();
        const RenderStats stats = renderer().stats();
        return {static_cast<long>(Node::liveCount()), static_cast<long>(stats.textures),
                static_cast<long>(stats.textureBytes)};
    }

    Bot bot{*this};
};

TEST_F(ScreenChangesTest, FiveHundredLeaveNodesAndTexturesWhereTheFirstRoundDid) {
    // A small frame is quick to draw, and loads the same pictures.
    director().setFrameSize({90, 160});
    bootOnce();
    goRound();
    const Footprint first = footprint();
    for (int changes = 0; changes < 500;)
        changes += goRound();
    const Footprint last = footprint();
    EXPECT_EQ(last.nodes, first.nodes);
    EXPECT_EQ(last.textures, first.textures);
    EXPECT_EQ(last.textureBytes, first.textureBytes);
}

} // namespace
} // namespace nivaro
