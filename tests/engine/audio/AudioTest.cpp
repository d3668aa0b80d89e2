#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Services.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace nivaro {
namespace {

/// A mono WAVE file at 22050 Hz that holds half of full scale.
std::string wave(std::uint32_t seconds) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const std::uint32_t bytes = seconds * 44100;
    std::string file = "RIFF" + word(36 + bytes) + "WAVEfmt " + word(16) + word(0x10001) + word(22050) + word(44100) +
                       word(0x100002) + "data" + word(bytes);
    for (std::uint32_t written = 0; written < bytes; written += 4)
        file += word(0x40004000);
    return file;
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        const Files packer(package.path(), package.path());
        packer.write("tone.m4a", wave(1));
        packer.write("damaged.mp3", "not a sound at all");
        provide(std::make_unique<Files>(package.path()));
        files().setMissingObserver([this](const std::string& name) { reported.push_back(name); });
    }

    /// The real mixer, playing into nothing.
    void openMixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto opened = openMixerDevice();
        device = opened.get();
        ASSERT_NE(device, nullptr);
        provide(std::make_unique<Audio>(std::move(opened)));
    }

    int voicesPlaying() const {
        int count = 0;
        for (int voice = 0; voice < AudioDevice::voiceCount; ++voice)
            count += device->isPlaying(voice);
        return count;
    }

    TemporaryFolder package;
    ServiceScope scope;
    AudioDevice* device = nullptr;
    std::vector<std::string> reported;
};

TEST_F(AudioTest, EffectsOverlapAndTheOldestGivesWay) {
    openMixer();
    std::vector<SoundId> ids;
    for (int count = 0; count < 34; ++count)
        ids.push_back(audio().playEffect("tone.m4a", true));
    EXPECT_THAT(ids, testing::Each(testing::Ne(0u)));
    EXPECT_EQ(voicesPlaying(), 32);

    for (const SoundId gone : {0u, ids[0], ids[1]})
        audio().stopEffect(gone);
    EXPECT_EQ(voicesPlaying(), 32);
    audio().stopEffect(ids[2]);
    audio().stopEffect(ids[33]);
    EXPECT_EQ(voicesPlaying(), 30);
}

TEST_F(AudioTest, WorksAgainAfterUnloadingAndAfterEnding) {
    openMixer();
    audio().playEffect("tone.m4a", true);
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

TEST_F(AudioTest, EmptyMissingAndDamagedFilesAreSilent) {
    openMixer();
    for (const char* name : {"", "absent.mp3", "damaged.mp3"})
        EXPECT_EQ(audio().playEffect(name), 0u) << name;
    audio().unloadEffect("never-there.caf");
    EXPECT_EQ(voicesPlaying(), 0);
    EXPECT_THAT(reported, testing::ElementsAre("absent.mp3", "damaged.mp3"));
}

TEST_F(AudioTest, WithoutADeviceEffectsStillHaveIds) {
    EXPECT_NE(audio().playEffect("tone.m4a"), 0u);
}

TEST_F(AudioTest, DecodesByContentToTheMixersRate) {
    const auto sound = decodeSound("tone.m4a");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->seconds(), 1, 0.01);
    EXPECT_NEAR(sound->samples[20000], 0.5, 0.01);
    EXPECT_FALSE(decodeSound("damaged.mp3"));
}

} // namespace
} // namespace nivaro
