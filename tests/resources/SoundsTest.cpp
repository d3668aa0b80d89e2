/*
 * Decodes the game's sounds and measures their samples: how soon they start, how high they peak,
 * how loud they are, and whether they hold the pitch of their key. For each instrument, one test
 * stores the choice in the settings, builds a song sheet's map and checks every note from
 * `lowestNote` to `highestNote`. The other walks the package for the remaining sounds and holds
 * them against the piano's notes. The setting is written before the map is built in both.
 */
#include "engine/audio/MixerDevice.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "game/audio/SongSheet.h"
#include "game/data/Instrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <span>

namespace nivaro {
namespace {

constexpr int lowestNote = 21;
constexpr int highestNote = 108;
constexpr int silentNote = 109;
/// The RMS of a note's loudest quarter second.
constexpr double noteLoudness = 0.057;

/// From 37 up a note number is a MIDI number; below, the map's files sound as they are named.
int soundingKey(int note) {
    // One entry for each note from 21 to 36, so the index must not fall below zero. Note 26 is
    // entry 5 and sounds as 27; note 35 is entry 14 and sounds as 24.
    constexpr int lowKeys[] = {21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 33, 33, 35, 24, 26};
    return note < 37 ? lowKeys[note - lowestNote] : note;
}

// The largest distance from zero on either side: samples from -0.3 to 0.2 give 0.3. There must be
// at least one sample.
double peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

double onsetSeconds(const DecodedSound& sound) {
    // The threshold follows the sound's own peak, so quiet and loud sounds are judged alike.
    const double threshold = 0.1 * peak(sound.samples);
    const auto first = std::ranges::find_if(sound.samples, [&](float sample) { return std::abs(sample) > threshold; });
    return static_cast<double>(first - sound.samples.begin()) / sound.sampleRate;
}

/// The RMS of the loudest stretch; over 50 ms a short knock is heard at its full strength.
double loudness(const DecodedSound& sound, double seconds = 0.25) {
    const auto window = static_cast<size_t>(seconds * sound.sampleRate);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // The sum slides along, adding the new square and taking off the one that leaves. With a
        // window of two, the samples 3, 4, 0 give 9, 25, 16, and 25 is kept. A sound shorter than
        // the window counts as if silence followed.
        const double leaving = i < window ? 0 : sound.samples[i - window];
        energy += sound.samples[i] * sound.samples[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

/// The power at the given multiples of a frequency, just after the attack.
double power(const DecodedSound& sound, double hertz, std::initializer_list<double> multiples) {
    // A hundred periods, but at most 0.6 seconds: 440 Hz gets about 0.23, and everything under 167
    // Hz the full 0.6.
    const double seconds = std::min(0.6, 100 / hertz);
    std::vector<double> body(seconds * sound.sampleRate);
    // Starts 20 ms in. The half sine fades both ends, since a hard cut would spread power to
    // neighbouring frequencies. A sound that is too short throws here.
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = sound.samples.at(sound.sampleRate / 50 + i) * std::sin(std::numbers::pi * i / body.size());

    double total = 0;
    for (const double multiple : multiples) {
        // Goertzel's recurrence
        const double feedback = 2 * std::cos(2 * std::numbers::pi * hertz * multiple / sound.sampleRate);
        double last = 0;
        double before = 0;
        for (const double sample : body) {
            const double next = sample + feedback * last - before;
            before = last;
            last = next;
        }
        // The squared magnitude at this frequency, from the last two states alone.
        total += last * last + before * before - feedback * last * before;
    }
    return total;
}

double hertzOf(int key) {
    // Key 69 is 440 Hz and twelve keys double it, so key 21 is four octaves lower, at 27.5 Hz.
    return 440 * std::exp2((key - 69) / 12.0);
}

void expectInTune(const DecodedSound& sound, int key) {
    const double hertz = hertzOf(key);
    const double inTune = power(sound, hertz, {1, 2, 3, 4});
    for (const double cents : {-100, -20, 20, 100})
        EXPECT_GT(inTune, power(sound, hertz * std::exp2(cents / 1200), {1, 2, 3, 4}))
            << "nearer to " << cents << " cents off";
    // A sound an octave too high has nothing at the odd multiples, and one an octave too low has
    // partials halfway between, at 0.5 and 1.5. The comparison with nearby pitches alone could
    // miss both.
    const double oddPartials = power(sound, hertz, {1, 3, 5});
    EXPECT_GT(oddPartials, 0.02 * inTune) << "an octave too high";
    EXPECT_GT(oddPartials, 5 * power(sound, hertz, {0.5, 1.5})) << "an octave too low";
}

/// In decibels under the strongest of the next five partials: a low note without it sounds thin.
double fundamentalLevel(const DecodedSound& sound, int key) {
    double strongest = 0;
    for (const double partial : {2, 3, 4, 5, 6})
        strongest = std::max(strongest, power(sound, hertzOf(key), {partial}));
    // Powers take 10 times the logarithm; the loudness of a note, an amplitude, takes 20.
    return 10 * std::log10(power(sound, hertzOf(key), {1}) / strongest);
}

/// The loudness over 50 ms of the middle note of the instrument that a new player hears.
double typicalNotePunch() {
    settings().setInt(instrumentSetting, static_cast<int>(Instrument::piano));
    SongSheet sheet;
    sheet.infoMusicMap();
    std::vector<double> punches;
    for (int note = lowestNote; note <= highestNote; ++note)
        punches.push_back(loudness(decodeSound(sheet.getMusicName(note)).value(), 0.05));
    // Puts only the middle value in its place, which is enough here. Of 88 notes it is the upper
    // of the two middle ones.
    std::ranges::nth_element(punches, punches.begin() + std::ssize(punches) / 2);
    return punches[punches.size() / 2];
}

class InstrumentSamplesTest : public testing::TestWithParam<Instrument> {
    ServiceScope scope;
};

TEST_P(InstrumentSamplesTest, NotesArePromptLevelInTuneAndEndInSilence) {
    settings().setInt(instrumentSetting, static_cast<int>(GetParam()));
    SongSheet sheet;
    sheet.infoMusicMap();
    const bool pitched = GetParam() != Instrument::drum;

    for (int note = lowestNote; note <= highestNote; ++note) {
        SCOPED_TRACE(sheet.getMusicName(note));
        const auto sound = decodeSound(sheet.getMusicName(note));
        ASSERT_TRUE(sound);
        EXPECT_LT(onsetSeconds(*sound), 0.005);
        EXPECT_LT(4 * peak(sound->samples), 1) << "a chord of four may clip";
        // One decibel either way allows about 0.051 to 0.064.
        EXPECT_NEAR(20 * std::log10(loudness(*sound) / noteLoudness), 0, pitched ? 1 : 3.5) << "decibels";
        // A note that is cut off while still sounding would end in a click.
        EXPECT_LT(peak(std::span(sound->samples).last(100)), 0.001);
        if (pitched)
            expectInTune(*sound, soundingKey(note));
        if (GetParam() == Instrument::harp) {
            EXPECT_GT(fundamentalLevel(*sound, soundingKey(note)), -12) << "thin, in decibels";
        }
    }
    EXPECT_EQ(peak(decodeSound(sheet.getMusicName(silentNote)).value().samples), 0);
}

INSTANTIATE_TEST_SUITE_P(Sounds, InstrumentSamplesTest,
                         testing::Values(Instrument::piano, Instrument::guitar, Instrument::zither, Instrument::harp,
                                         Instrument::drum));

TEST(SoundsTest, EffectsDecodeStartAtOnceAndSitBelowTheNotes) {
    ServiceScope scope;
    const double notePunch = typicalNotePunch();
    int effects = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files().packagePath())) {
        const auto& path = entry.path();
        const bool isSound = path.extension() == ".mp3" || path.extension() == ".wav" || path.extension() == ".caf";
        // A silent file in the same folder marks it as an instrument's, whose notes the other test
        // covers.
        const bool isNote = std::filesystem::exists(path.parent_path() / "silence.mp3");
        if (!isSound || isNote)
            continue;
        SCOPED_TRACE(path);
        const auto sound = decodeSound(path);
        ASSERT_TRUE(sound);
        EXPECT_LT(onsetSeconds(*sound), 0.005);
        EXPECT_LT(loudness(*sound), noteLoudness);
        EXPECT_LT(loudness(*sound, 0.05), notePunch);
        EXPECT_GT(loudness(*sound), noteLoudness / 5);
        ++effects;
    }
    EXPECT_GT(effects, 0);
}

} // namespace
} // namespace nivaro
