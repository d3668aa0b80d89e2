// The goals of docs/performance.md that do not depend on a clock, over every game and screen.

#include "bench/tour/NoteProbe.h"
#include "bench/tour/Tour.h"
#include "engine/audio/Audio.h"
#include "engine/core/Services.h"

#include <gtest/gtest.h>

namespace nivaro {
namespace {

/// Whether the game's song runs on a timer from the first touch, so that a touch sounds no note of its own.
bool hasTimedSong(const Stop& stop) {
    return stop.name.starts_with("10020:");
}

TEST(Goals, EveryStopDrawsInFewCallsAndNoNoteWaitsForAFile) {
    Tour tour({.frames = 360, .drawEvery = 120});
    ASSERT_GT(tour.stops().size(), 100u);
    for (const Stop& stop : tour.stops()) {
        SCOPED_TRACE(stop.name);
        const Figures figures = tour.visit(stop);
        EXPECT_GT(figures.drawCalls, 0);
        EXPECT_LE(figures.drawCalls, goals::drawCalls);
        EXPECT_EQ(figures.notesAfterFileRead, 0);
        if (stop.kind == Stop::Kind::board) {
            EXPECT_LE(figures.drawCallsInPlay, goals::boardDrawCalls);
            EXPECT_TRUE(figures.notes > 0 || hasTimedSong(stop));
        }
    }
}

TEST(Goals, ThePlainGamesPlayANoteInTheFrameOfEveryTouch) {
    Tour tour({.drawEvery = 600});
    int games = 0;
    for (const Stop& stop : tour.stops())
        for (const char* game : {"10001:1 ", "10003:1 ", "10004:1 "})
            if (stop.name.starts_with(game)) {
                const Figures figures = tour.visit(stop);
                EXPECT_GT(figures.touches, 20) << stop.name;
                EXPECT_EQ(figures.notes, figures.touches) << stop.name;
                ++games;
            }
    EXPECT_GE(games, 3);
}

TEST(Goals, TheProbeTellsANoteThatWasLoadedFromOneThatWasNot) {
    const ServiceScope scope;
    auto device = std::make_unique<NoteProbe>();
    NoteProbe& probe = *device;
    Audio speaker(std::move(device));
    const auto outcomeOf = [&](const char* file) {
        probe.listen();
        speaker.playEffect(file);
        return probe.stopListening();
    };
    EXPECT_EQ(outcomeOf("music/Piano_mp3/Alto_1.mp3"), NoteProbe::Outcome::afterFileRead);
    EXPECT_EQ(outcomeOf("music/Piano_mp3/Alto_1.mp3"), NoteProbe::Outcome::atOnce);
    EXPECT_EQ(outcomeOf("music/musicOther/getScore.mp3"), NoteProbe::Outcome::noNote);
}

} // namespace
} // namespace nivaro
