// The example of docs/writing-a-game.md, compiled and played as the guide shows it.

#include "engine/draw/Sprite.h"
#include "game/audio/MusicManager.h"
#include "game/data/GameIds.h"
#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/framework/ModeFactory.h"
#include "tests/support/MixTest.h"

#include <fstream>
#include <sstream>

namespace nivaro {
namespace {

// From the guide, as it stands there.

/// A ball falls from the top; tap it before it lands. Each catch scores and sends it up again, faster.
class ModeCatch final : public ActionMode {
    void initBaseModeStruct() override { scoreBoardId = "com.quillmere.NV4_catch"; }

    void buildBoard() override {
        ball = &add<Sprite>({.at = winSize.at({0.5f, 0.9f}), .z = 5}, "image/universal/ball01.png");
        whileUnderWay(&ModeCatch::fall);
    }

    bool onTouchBegan(const Touch& touch) override {
        start();
        if (!ball->boundingBox().contains(toLocal(touch.location)))
            return true;
        scoreAt(touch.location);
        musicManager->autoPlayMusic();
        ball->setY(0.9f * winSize.height);
        speed += 0.5f;
        return true;
    }

    void fall() {
        ball->shift({0, -speed});
        if (ball->y() < 0)
            lose(Loss::fall, 1.2f);
    }

    Node* prepareResume() override {
        ball->setY(0.9f * winSize.height);
        return ball;
    }

    Move moveOnBoard() const override {
        const bool isDue = !isUnderWay() || ball->y() < winSize.height / 3;
        return isTouchEnabled() && isDue ? Move{{ball->worldBox().centre()}} : Move{};
    }

    Sprite* ball = nullptr;
    /// Points a frame.
    float speed = 8;
};

// Its test.

using GuideExample = MixTest;

// Plays the class above through one continue. Its moveOnBoard() offers a tap on the ball before
// the game is under way and whenever the ball is in the lowest third, so a catch is due before it
// lands. The first wait ends when the play is left alone and the ball falls below 0.
// prepareResume() puts the ball back at 0.9 of the height but keeps the speed, so the second part
// is played at the pace already reached.
TEST_F(GuideExample, CatchesScoresIsContinuedAndEnds) {
    bootOnce();
    showScene(ModeBase::scene(makeMode<ModeCatch>, games::pillarFlight, 1));
    const auto& game = get<ActionMode>();
    playTill(game, [&] { return game.score >= 6; });
    stepUntil([&] { return !game.isUnderWay(); });
    takeContinue();
    EXPECT_TRUE(game.resumePending);
    playTill(game, [&] { return game.score >= 9; });
    EXPECT_EQ(awaitResult().score, game.score);
}

// Reads a file below the source folder given by NIVARO_SOURCE. A file that cannot be opened gives
// an empty text, which the check on the start of the example then catches.
std::string textOf(const std::string& path) {
    std::ifstream file(std::string(NIVARO_SOURCE) + "/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The class has to stand here letter for letter as in the guide, comments and spacing included.
// Whoever changes one, even by a comment inside the class, must change the other in the same way.
TEST(GuideExampleText, IsTheClassAboveWordForWord) {
    const std::string guide = textOf("docs/writing-a-game.md");
    const std::string start = "/// A ball falls from the top";
    const auto from = guide.find(start);
    ASSERT_NE(from, std::string::npos);
    // The example ends at the first closing brace and semicolon followed by a code fence. The 3
    // keeps the brace, the semicolon and the line break, and leaves the fence out.
    const std::string example = guide.substr(from, guide.find("};\n```", from) + 3 - from);
    EXPECT_NE(textOf("tests/game/modes/action/GuideExampleTest.cpp").find(example), std::string::npos);
}

} // namespace
} // namespace nivaro
