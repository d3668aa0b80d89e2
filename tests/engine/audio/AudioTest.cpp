/*
 * Checks how effects get ids and voices, and how their files are loaded and dropped, against two
 * kinds of device. The real mixer runs on SDL's dummy driver in real time, so its tests sleep,
 * poll or record samples; the voice book only notes what it is asked, so its tests can name the
 * exact voices and loaded files. The fixture packs generated WAVE files into a temporary folder
 * and gathers the names that are reported as missing. Audio owns the device in either case, and
 * the tests keep a plain pointer or reference to look into it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "tests/support/SoundsOnHand.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <thread>

namespace nivaro {
namespace {

/// A mono WAVE file at 22050 Hz that holds one level, by default half of full scale.
std::string wave(double seconds, std::int16_t level = 0x4000) {
    // WAVE numbers are little-endian, and the bytes are copied as they lie in memory, so this
    // counts on a little-endian machine.
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const auto count = static_cast<std::uint32_t>(seconds * 22050);
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, plus 2 for each
    // sample. Two words each pack a pair of 16-bit fields, the lower half first: 0x10001 is format
    // 1 (PCM) with 1 channel, and 0x100002 is 2 bytes a frame with 16 bits a sample. 44100 is the
    // bytes in a second, 22050 * 2.
    std::string file = "RIFF" + word(36 + 2 * count) + "WAVEfmt " + word(16) + word(0x10001) + word(22050) +
                       word(44100) + word(0x100002) + "data" + word(2 * count);
    for (std::uint32_t written = 0; written < count; ++written)
        file.append(reinterpret_cast<const char*>(&level), 2);
    return file;
}

/// What the mixer sends to the output, gathered on its thread while this lives.
class Recorder {
public:
    Recorder() { Mix_SetPostMix(&Recorder::take, this); }
    // The mixer holds this object's address, which a copy would not share.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    // Unhooked before the members go, or the mixer's thread would write into a destroyed vector.
    ~Recorder() { Mix_SetPostMix(nullptr, nullptr); }

    /// Waits until `count` more samples have come, and answers all of them so far.
    std::vector<Sint16> waitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        const std::size_t wanted = samples.size() + count;
        // Waiting lets go of the lock, so that `take` can add samples meanwhile. After 5 seconds
        // it gives up and the answer may be shorter than asked for, so that a stalled mixer fails
        // a test and does not hang it.
        arrived.wait_for(lock, std::chrono::seconds(5), [&] { return samples.size() >= wanted; });
        return samples;
    }

private:
    static void take(void* self, Uint8* stream, int bytes) {
        auto& recorder = *static_cast<Recorder*>(self);
        const std::lock_guard lock(recorder.mutex);
        const auto* begin = reinterpret_cast<const Sint16*>(stream);
        // The length comes in bytes and is divided into 16-bit samples. With more than one channel
        // their samples lie interleaved, and each counts as one.
        recorder.samples.insert(recorder.samples.end(), begin, begin + bytes / sizeof(Sint16));
        recorder.arrived.notify_all();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Sint16> samples;
};

/// Keeps every voice's state as the mixer would, and what was asked of it.
class VoiceBook final : public SoundsOnHand {
public:
    void play(int voice, const SoundFile&, bool) override {
        // Taking over a voice that already fades is allowed and not counted; only one still heard
        // at full counts as cut.
        cutWhilePlaying += playing[voice] && !fading[voice];
        playing[voice] = true;
        fading[voice] = false;
    }
    void stop(int voice) override { playing[voice] = fading[voice] = false; }
    void fadeOut(int voice) override {
        // The voice goes on playing, and no fade ends by itself here: it lasts until the voice is
        // stopped or played again. That lets a test hold all the spare voices in their fades.
        fading[voice] = true;
        faded.push_back(voice);
    }
    bool isPlaying(int voice) const override { return playing[voice]; }

    /// Those that neither fade nor have ended.
    int heard() const {
        int count = 0;
        for (int voice = 0; voice < channelCount; ++voice)
            count += playing[voice] && !fading[voice];
        return count;
    }

    std::array<bool, channelCount> playing{};
    std::array<bool, channelCount> fading{};
    std::vector<int> faded;
    int cutWhilePlaying = 0;
};

// Members are destroyed in reverse order, so the service scope ends while the folder it reads from
// is still there.
class AudioTest : public testing::Test {
protected:
    /// Of "level.wav", low enough that all voices together do not clip.
    static constexpr std::int16_t level = 600;

    AudioTest() {
        const Files packer(package.path(), package.path());
        // The bytes are a WAVE file in spite of the name, so playing it shows that the extension
        // does not decide the decoder.
        packer.write("tone.m4a", wave(1));
        packer.write("blip.wav", wave(0.02));
        packer.write("short.wav", wave(0.1));
        packer.write("level.wav", wave(1, level));
        packer.write("silent.wav", wave(1, 0));
        packer.write("damaged.mp3", "not a sound at all");
        provide(std::make_unique<Files>(package.path()));
        files().setMissingObserver([this](const std::string& name) { reported.push_back(name); });
    }

    /// The real mixer, playing into nothing.
    void openMixer() {
        // SDL reads this when its audio starts, so it has to be set before the device is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto opened = openMixerDevice();
        // Taken before ownership moves into Audio, and good only as long as that Audio lives.
        device = opened.get();
        ASSERT_NE(device, nullptr);
        provide(std::make_unique<Audio>(std::move(opened)));
    }

    int voicesPlaying() const {
        // Needs `openMixer` first, since the device is null until then.
        int count = 0;
        for (int voice = 0; voice < AudioDevice::channelCount; ++voice)
            count += device->isPlaying(voice);
        return count;
    }

    /// The mixer plays in real time on a thread of its own, which a busy machine may hold up.
    void waitUntilPlaying(int voices) const {
        // Returns after 3 seconds even if the count was never reached, so callers check the count
        // again themselves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (voicesPlaying() != voices && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    TemporaryFolder package;
    ServiceScope scope;
    AudioDevice* device = nullptr;
    std::vector<std::string> reported;
};

TEST_F(AudioTest, EffectsHaveIdsLoopAndStopByIdAllAtOnceOrNotWhenGone) {
    openMixer();
    const SoundId blip = audio().playEffect("blip.wav");
    const SoundId loop = audio().playEffect("blip.wav", true);
    EXPECT_NE(blip, 0u);
    EXPECT_NE(loop, blip);
    waitUntilPlaying(1);
    // Five times the length of the blip, so an effect that did not repeat would have ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(voicesPlaying(), 1) << "the loop goes on";

    // The blip has ended, and its voice plays another effect, which neither its id nor none may stop.
    const SoundId tone = audio().playEffect("tone.m4a");
    for (const SoundId gone : {0u, blip, blip + 100})
        audio().stopEffect(gone);
    EXPECT_EQ(voicesPlaying(), 2);
    audio().stopEffect(loop);
    // Checked without waiting: stopping by id has to free the voice at once.
    EXPECT_EQ(voicesPlaying(), 1);
    audio().stopEffect(tone);
    EXPECT_EQ(voicesPlaying(), 0);

    for (int count = 0; count < 5; ++count)
        audio().playEffect("tone.m4a", count % 2 == 0);
    audio().stopAllEffects();
    EXPECT_EQ(voicesPlaying(), 0);
}

TEST_F(AudioTest, PausedEffectsWaitAndGoOnWhenResumed) {
    openMixer();
    // The mixer stamps a pause with the milliseconds since it started, and takes 0 for none.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    audio().playEffect("short.wav");
    audio().pauseAllEffects();
    // Three times the length of the effect, which would have ended long ago had the pause not held
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(voicesPlaying(), 1);
    audio().resumeAllEffects();
    waitUntilPlaying(0);
    EXPECT_EQ(voicesPlaying(), 0);
}

TEST_F(AudioTest, TheOldestEffectThatPlaysOnceFadesToMakeRoom) {
    auto book = std::make_unique<VoiceBook>();
    VoiceBook& voices = *book;
    provide(std::make_unique<Audio>(std::move(book)));
    // The loop takes voice 0 and the 31 that follow take voices 1 to 31, so ids[0] belongs to
    // voice 1.
    const SoundId loop = audio().playEffect("tone.m4a", true);
    std::vector<SoundId> ids;
    for (int count = 1; count < AudioDevice::voiceCount; ++count)
        ids.push_back(audio().playEffect("tone.m4a"));
    EXPECT_EQ(voices.heard(), AudioDevice::voiceCount);
    EXPECT_THAT(voices.faded, testing::IsEmpty());

    // Each new one is heard at once, beside the 31 before it; nothing is cut off.
    for (int count = 0; count < AudioDevice::fadingVoiceCount; ++count)
        audio().playEffect("tone.m4a");
    EXPECT_EQ(voices.heard(), AudioDevice::voiceCount);
    EXPECT_EQ(voices.cutWhilePlaying, 0);
    EXPECT_THAT(voices.faded, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8)) << "the oldest first, and not the loop";

    // With every spare voice still fading, the one that began first makes way.
    audio().playEffect("tone.m4a");
    // Voice 1 was the first to fade, so the new effect takes it over, and yet another of the older
    // ones fades to keep the number heard the same. From here on ids[0] is stale, though its voice
    // sounds.
    EXPECT_EQ(voices.heard(), AudioDevice::voiceCount);
    EXPECT_TRUE(voices.playing[1] && !voices.fading[1]);
    audio().stopEffect(ids[0]);
    EXPECT_TRUE(voices.playing[1]) << "a faded effect's id stops nothing";
    audio().stopEffect(loop);
    EXPECT_FALSE(voices.playing[0]);
}

TEST_F(AudioTest, AVoiceThatGivesWayFallsSilentWithoutAClick) {
    openMixer();
    for (int count = 0; count < AudioDevice::voiceCount; ++count)
        audio().playEffect("level.wav");
    // After their starts, at which the mixer's resampling rings, and before the one that takes a voice's place.
    Recorder recorder;
    // Only the later half of this first stretch is examined, which leaves more time for the starts
    // to settle.
    const std::size_t steady = recorder.waitFor(2048).size() / 2;
    audio().playEffect("silent.wav");
    const std::vector<Sint16> heard = recorder.waitFor(4096);

    int largestStep = 0;
    // A voice cut off at once would make a step of 600 between neighbouring samples; a fade
    // spreads it, and 60 is the most allowed. The silent effect adds nothing, so the sum only
    // falls by the voice that leaves, from 32 * 600 = 19200 to 31 * 600 = 18600.
    for (std::size_t i = steady; i + 1 < heard.size(); ++i)
        largestStep = std::max(largestStep, std::abs(heard[i + 1] - heard[i]));
    EXPECT_LT(largestStep, level / 10);
    EXPECT_NEAR(heard.back(), (AudioDevice::voiceCount - 1) * level, level / 10) << "one voice has gone";
}

TEST_F(AudioTest, WorksAgainAfterUnloadingAndAfterEnding) {
    openMixer();
    audio().playEffect("tone.m4a", true);
    // Unloading a sound that still loops has to stop it too, as its samples go away.
    audio().unloadEffect("tone.m4a");
    EXPECT_EQ(voicesPlaying(), 0);
    audio().playEffect("tone.m4a", true);
    audio().playBackgroundMusic("tone.m4a", true);
    audio().end();
    EXPECT_EQ(voicesPlaying(), 0);
    EXPECT_NE(audio().playEffect("tone.m4a", true), 0u);
    EXPECT_EQ(voicesPlaying(), 1);
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(AudioTest, EffectsLeftUnusedAreUnloadedSaveThoseKeptAndThoseStillSounding) {
    auto book = std::make_unique<VoiceBook>();
    VoiceBook& voices = *book;
    provide(std::make_unique<Audio>(std::move(book)));
    audio().keepEffect("blip.wav");
    audio().preloadEffect("silent.wav");
    audio().stopEffect(audio().playEffect("level.wav"));
    const SoundId loop = audio().playEffect("tone.m4a", true);
    audio().preloadEffect("short.wav");

    // The mark covers everything loaded so far, and playing short.wav afterwards lifts it from
    // that one. Unloading then drops level.wav, while blip.wav is kept and tone.m4a still sounds.
    // silent.wav was only asked for ahead and had not been loaded.
    audio().markEffectsUnused();
    audio().stopEffect(audio().playEffect("short.wav"));
    audio().unloadUnusedEffects();
    EXPECT_THAT(voices.loaded, testing::ElementsAre("blip.wav", "short.wav", "tone.m4a"));

    audio().stopEffect(loop);
    audio().markEffectsUnused();
    audio().unloadUnusedEffects();
    EXPECT_THAT(voices.loaded, testing::ElementsAre("blip.wav")) << "the loop went once it had stopped";
    EXPECT_NE(audio().playEffect("level.wav"), 0u);
    EXPECT_THAT(voices.loaded, testing::ElementsAre("blip.wav", "level.wav"));

    // Ending forgets what was kept.
    audio().end();
    audio().preloadEffect("blip.wav");
    audio().markEffectsUnused();
    audio().unloadUnusedEffects();
    EXPECT_THAT(voices.loaded, testing::IsEmpty());
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(AudioTest, PreloadedEffectsLoadOneAFrameFromTheThirdFrameOnAndGoWithTheirScreen) {
    auto book = std::make_unique<VoiceBook>();
    VoiceBook& voices = *book;
    provide(std::make_unique<Audio>(std::move(book)));
    for (const char* name : {"blip.wav", "level.wav", "short.wav", "blip.wav"})
        audio().preloadEffect(name);
    audio().endFrame();
    audio().endFrame();
    EXPECT_THAT(voices.loaded, testing::IsEmpty()) << "the screen's first frames wait for none of them";
    audio().stopEffect(audio().playEffect("level.wav"));
    EXPECT_THAT(voices.loaded, testing::ElementsAre("level.wav")) << "one played early loads as it plays";
    // level.wav keeps its place in the queue although it is already loaded, so its turn passes
    // without a change and short.wav comes a frame later.
    const std::vector<std::set<std::string>> frames = {
        {"blip.wav", "level.wav"}, {"blip.wav", "level.wav"}, {"blip.wav", "level.wav", "short.wav"}};
    for (const auto& loaded : frames) {
        audio().endFrame();
        EXPECT_EQ(voices.loaded, loaded);
    }

    audio().preloadEffect("silent.wav");
    // Marking also forgets the effects still waiting to load. Four frames would otherwise be
    // enough, as loading begins with the third.
    audio().markEffectsUnused();
    for (int frame = 0; frame < 4; ++frame)
        audio().endFrame();
    EXPECT_FALSE(voices.loaded.contains("silent.wav")) << "its screen went before it loaded";
    audio().preloadEffect("short.wav");
    audio().unloadUnusedEffects();
    EXPECT_TRUE(voices.loaded.contains("short.wav")) << "a loaded one that the next screen asks for stays";
}

TEST_F(AudioTest, EmptyMissingAndDamagedFilesAreSilent) {
    openMixer();
    for (const char* name : {"", "absent.mp3", "damaged.mp3"})
        EXPECT_EQ(audio().playEffect(name), 0u) << name;
    audio().unloadEffect("never-there.caf");
    EXPECT_EQ(voicesPlaying(), 0);
    // The empty name counts as no sound and is not reported, nor is unloading something that was
    // never loaded.
    EXPECT_THAT(reported, testing::ElementsAre("absent.mp3", "damaged.mp3"));
}

TEST_F(AudioTest, WithoutADeviceEffectsStillHaveIds) {
    // An id of 0 is kept for a sound that could not be had, not for the lack of a device.
    EXPECT_NE(audio().playEffect("tone.m4a"), 0u);
}

TEST_F(AudioTest, DecodesByContentToTheMixersRate) {
    const auto sound = decodeSound("tone.m4a");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->seconds(), 1, 0.01);
    // The level 0x4000 is 16384 of 32768, which is 0.5 as a float.
    EXPECT_NEAR(sound->samples[20000], 0.5, 0.01);
    EXPECT_FALSE(decodeSound("damaged.mp3"));
}

} // namespace
} // namespace nivaro
