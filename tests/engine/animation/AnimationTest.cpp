/*
 * Plays armatures, animated layouts and particle systems frame by frame on a test canvas and
 * checks poses, pixels, completion calls and self-removal. The keyframe tests share one animation
 * file from their fixture: they add a node to the scene, start an animation, step a counted number
 * of frames and read the parts back. A node that may remove itself is held by a Handle, which
 * turns false once the node has gone. The parsers are also fed damaged text directly and must name
 * the reason in their fault.
 */
#include "engine/animation/AnimatedLayout.h"
#include "engine/animation/Armature.h"
#include "engine/animation/KeyframeData.h"
#include "engine/animation/ParticleData.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "tests/support/Canvas.h"

namespace nivaro {
namespace {

using testing::HasSubstr;
using Particles = Canvas;

// The initialiser of `file` runs before the constructor's body, so the keyframe file is written
// before its sheet and picture, and nothing may load it until construction is over.
class Keyframes : public Canvas {
protected:
    Keyframes() {
        writePicture("egg0.png", quarters());
        writeFile("egg0.plist",
                  R"({"texture": "egg0.png", "frames": {"red.png": [0, 0, 20, 20], "green.png": [20, 0, 20, 20]}})");
    }

    // Slide carries the body 5 to the right each frame, from 0 to 50, and changes its picture at
    // frame 8; spin turns the hat by 80 degrees in 4 frames, eased. The step counts in the tests
    // rest on these numbers.
    const std::string file = writeFile("egg.ExportJson", R"({"sheet": "egg0.plist", "size": [40, 60],
        "nodes": [{"name": "body", "picture": "red.png", "y": 5},
                  {"name": "hat", "parent": "body", "size": [10, 10], "at": [0, 30], "color": "#0000ff"}],
        "animations": [
            {"name": "slide", "frames": 10, "tracks": {"body": {"x": [[0, 0], [10, 50]],
                                                                "picture": [[0, "red.png"], [8, "green.png"]]}}},
            {"name": "spin", "frames": 4, "loop": true, "tracks": {"hat": {"rotation": [[0, 0], [4, 80, "in"]]}}}]})");
};

TEST_F(Keyframes, AnArmaturePlaysOnceAndCompletesOnItsLastFrame) {
    armatureCache().add(file);
    auto& egg = scene().add<Armature>({.at = {100, 100}}, "egg");
    armatureCache().remove(file);
    int completions = 0;
    egg.setOnComplete([&] { ++completions; });
    step(3);
    EXPECT_EQ(pixel(100, 105), red);
    EXPECT_EQ(pixel(100, 135), blue);

    egg.play(0);
    step(5);
    EXPECT_NEAR(egg.part("body")->x(), 25, 0.01);
    EXPECT_EQ(egg.part<Sprite>("body")->shownPicture(), "red.png");
    // Nine frames in, the end is still one frame off. The tenth step completes, and the 20 after
    // it must not complete again.
    step(4);
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_EQ(completions, 1);
    step(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pixel(150, 105), green);
    egg.setOpacity(128);
    EXPECT_THAT(pixel(150, 135), IsAbout(Color(0, 0, 128)));
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Keyframes, AHandlerSetAfterPlayingHearsOnlyTheEndAndAKeptArmaturePlaysAgain) {
    armatureCache().add(file);
    auto& kept = scene().add<Armature>({}, "egg");
    kept.play(0);
    int completions = 0;
    kept.setOnComplete([&] { ++completions; });
    const Handle<Armature> effect = scene().add<Armature>({}, "egg");
    effect->play(0);
    effect->removeOnComplete();
    step(9);
    EXPECT_TRUE(effect);
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_FALSE(effect);
    EXPECT_EQ(completions, 1);

    kept.play(0);
    step(5);
    EXPECT_NEAR(kept.part("body")->x(), 25, 0.01);
    step(5);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(kept.isPlaying());
    EXPECT_EQ(kept.size(), (Size{40, 60}));
}

TEST_F(Keyframes, ACallbackMayStartTheNextAnimationWhichBeginsFromTheRestPose) {
    auto& layout = scene().add<AnimatedLayout>({}, file);
    int passes = 0;
    // The handler replaces itself while it runs and then still uses what it captured, so the
    // layout has to keep the running one alive until it returns.
    layout.setOnComplete([&] {
        layout.setOnComplete([&] { ++passes; });
        layout.play("spin");
    });
    layout.playFrames(4, 10, Looping::Once);
    // Frames 4 to 10 take 6 steps, three passes of spin take 12, and the last 2 end half way
    // through a fourth pass. There a sine ease gives 80 * (1 - cos 45 degrees) = 23.4, where a
    // straight one would give 40.
    step(6 + 3 * 4 + 2);
    EXPECT_EQ(passes, 3);
    // Slide had left the body at x 50 and spin has no track for it, so only a return to the rest
    // pose gives 0.
    EXPECT_EQ(layout.part("body")->position(), Vec2(0, 5));
    EXPECT_NEAR(layout.part("hat")->rotation(), 23.4, 0.1);

    layout.play("no such animation");
    EXPECT_EQ(layout.animationName(), "spin");
    EXPECT_EQ(missing.size(), 1u);
}

TEST_F(Keyframes, ALayoutLoopsRestsOnAFrameAndMayRemoveItselfAtTheEnd) {
    const Handle<AnimatedLayout> layout = scene().add<AnimatedLayout>({}, file);
    int passes = 0;
    layout->setOnComplete([&] { ++passes; });
    layout->play("slide", Looping::Forever);
    step(25);
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(layout->isPlaying());
    EXPECT_NEAR(layout->part("body")->x(), 25, 0.01) << "half way through the third pass";

    layout->showFrame(8);
    // Were it still playing, 20 steps would add two passes. Instead it rests at 8 * 5 = 40, with
    // the picture whose key is on that very frame.
    step(20);
    EXPECT_FALSE(layout->isPlaying());
    EXPECT_EQ(passes, 2);
    EXPECT_NEAR(layout->part("body")->x(), 40, 0.01);
    EXPECT_EQ(layout->part<Sprite>("body")->shownPicture(), "green.png");

    layout->play("slide", Looping::Once);
    layout->removeOnComplete();
    step(9);
    ASSERT_TRUE(layout);
    step();
    EXPECT_FALSE(layout);
}

TEST_F(Keyframes, ALayoutsNodesAreFoundByTheirTags) {
    const std::string menu = writeFile("menu.csb", R"({"nodes": [{"name": "panel", "tag": 1},
        {"name": "play", "parent": "panel", "tag": 3, "size": [10, 10]}]})");
    const auto& layout = scene().add<AnimatedLayout>({}, menu);
    const Node* panel = layout.child(1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->child(3), layout.part("play"));
    // Tag 3 belongs to a grandchild, and the search goes no further than a node's own children.
    EXPECT_EQ(layout.child(3), nullptr);
}

TEST_F(Keyframes, AMissingArmatureIsEmptyAndStillCompletes) {
    const Handle<Armature> ghost = scene().add<Armature>({}, "ghost");
    ghost->removeOnComplete();
    // The armature has no animations at all, so the end comes on the first step and the removal
    // with it.
    ghost->play(2);
    step();
    EXPECT_FALSE(ghost);
    EXPECT_THAT(missing, testing::ElementsAre("ghost"));
}

TEST(AnimationFormats, DamagedFilesAreRefusedWithTheReason) {
    const auto tracks = [](const std::string& body) {
        return R"({"nodes": [{"name": "a"}], "animations": [{"frames": 9, "tracks": )" + body + "}]}";
    };
    const std::pair<std::string, const char*> keyframes[] = {
        {"{}", "nodes"},
        {R"({"nodes": [{"name": "a", "parent": "a"}]})", "parent"},
        {R"({"nodes": [{"name": "a"}, {"name": "a"}]})", "unique"},
        {R"({"nodes": [{"color": "#12345g"}]})", "colour"},
        {R"({"nodes": [{"name": "a", "tag": -3}]})", "from 0"},
        {tracks(R"({"b": {"x": [[0, 0]]}})"), "b must be a node"},
        {tracks(R"({"a": {"depth": [[0, 0]]}})"), "depth"},
        {tracks(R"({"a": {"x": []}})"), "one key"},
        {tracks(R"({"a": {"x": [[5, 0], [2, 1]]}})"), "rising"},
        {tracks(R"({"a": {"x": [[5, 0, "wobbly"]]}})"), "known name"}};
    for (const auto& [bytes, reason] : keyframes)
        EXPECT_THAT(parseKeyframes(bytes).fault, HasSubstr(reason)) << bytes;

    const std::pair<const char*, const char*> particles[] = {{"[]", "object"},
                                                             {R"({"count": 1e9})", "count"},
                                                             {R"({"life": 0})", "life"},
                                                             {R"({"speed": [1, 2, 3]})", "speed"},
                                                             {R"({"sped": 1})", "sped"}};
    for (const auto& [bytes, reason] : particles)
        EXPECT_THAT(parseParticles(bytes).fault, HasSubstr(reason)) << bytes;
    // A parser that calls itself for each bracket without a limit would run out of stack here.
    EXPECT_FALSE(parseParticles(std::string(1'000'000, '[')));
}

TEST_F(Particles, ABurstFliesTakesItsColourAndRemovesItselfWithoutTouchingTheGamesDice) {
    const std::string file =
        writeFile("burst.plist", R"({"count": 12, "life": 1, "angle": 90, "speed": 60, "size": 10})");
    // Both draws start from seed 5, so they are equal only if the burst took no number from the
    // shared generator.
    seedRandom(5);
    const int firstDraw = randomInt(0, 1 << 30);
    seedRandom(5);
    const Handle<ParticleSystem> burst =
        scene().add<ParticleSystem>({.at = {100, 50}, .scale = 2}, file, ParticleOptions{.color = green});
    // Half a second at speed 60 is 30, doubled by the scale: the particles are at y 50 + 60 = 110.
    // They are 20 wide there, so x 108 is covered and y 90 is not.
    step(30);
    EXPECT_EQ(burst->particleCount(), 12);
    EXPECT_EQ(pixel(108, 110), green);
    EXPECT_EQ(pixel(100, 90), black);
    step(32);
    EXPECT_FALSE(burst);
    EXPECT_EQ(randomInt(0, 1 << 30), firstDraw);
}

TEST_F(Particles, StreamsKeepTheirRateUntilStopped) {
    auto& timed = scene().add<ParticleSystem>({}, writeFile("a.plist", R"({"count": 30, "duration": 1, "life": 9})"));
    auto& endless = scene().add<ParticleSystem>(
        {}, writeFile("b.plist", R"({"count": 40, "duration": -1, "life": [1, 3], "warmUp": 4})"),
        ParticleOptions{.removeWhenFinished = false});
    step();
    EXPECT_NEAR(endless.particleCount(), 40, 6);
    step(29);
    EXPECT_EQ(timed.particleCount(), 15);
    endless.stop();
    // 200 frames are 3.3 seconds, more than the longest life of 3, so the stopped stream runs
    // empty. Its options keep it in the scene, without which the reference would dangle.
    step(200);
    EXPECT_EQ(timed.particleCount(), 30);
    EXPECT_EQ(endless.particleCount(), 0);
}

TEST_F(Particles, PositionTypesDecideWhatTheyFollow) {
    const std::string file = writeFile("still.plist", R"({"count": 1, "life": 9})");
    for (const auto& [positions, place] : {std::pair{ParticlePositions::Free, Vec2{50, 50}},
                                           {ParticlePositions::Relative, {50, 150}},
                                           {ParticlePositions::Grouped, {150, 150}}}) {
        auto& parent = scene().add<Node>();
        auto& system = parent.add<ParticleSystem>({.at = {50, 50}, .scale = 2}, file, ParticleOptions{positions});
        step();
        // The particle is born at (50, 50); then the system moves 100 along x and its parent 100
        // along y. Free follows neither, Relative only the parent, and Grouped both.
        system.setX(150);
        parent.setY(100);
        EXPECT_EQ(pixel(place.x, place.y), white);
        parent.remove();
    }
}

} // namespace
} // namespace nivaro
