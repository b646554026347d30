/*
 * Checks the audio device with SDL's dummy driver and with a driver name that does not exist.
 * ExerciseChannels() makes the same calls on both; the tests then differ in the warning logged at
 * the start and in what a loaded clip holds.
 */
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace {
std::vector<int16_t> Tone(size_t samples)
{
    std::vector<int16_t> out(samples);
    // A sawtooth that repeats after 50 samples and runs from -10000 to 49 * 400 - 10000 = 9600,
    // well inside int16_t.
    for (size_t i = 0; i < samples; ++i) out[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
    return out;
}

// The same calls work, and are remembered, whether or not a mixer stands behind them.
void ExerciseChannels(SdlAudioDevice& audio, LogCapture& log)
{
    audio.LoadClip("merge", Tone(2205), 22050);
    audio.LoadClip("music", Tone(4410), 44100);
    EXPECT_TRUE(audio.HasClip("merge"));
    audio.PlayOneShot("merge", 0.5f);
    audio.PlayMusic("music", true);
    EXPECT_EQ(audio.CurrentMusic(), "music");
    audio.StopMusic();
    EXPECT_EQ(audio.CurrentMusic(), "");

    audio.SetChannelVolume(AudioChannel::Music, 0.25f);
    audio.SetChannelVolume(AudioChannel::Sounds, 3.f);
    EXPECT_FLOAT_EQ(audio.ChannelVolume(AudioChannel::Music), 0.25f);
    EXPECT_FLOAT_EQ(audio.ChannelVolume(AudioChannel::Sounds), 1.f);

    // Three requests for the same missing clip, two as sounds and one as music, give one warning
    // between them.
    audio.PlayOneShot("nothing", 1);
    audio.PlayOneShot("nothing", 1);
    audio.PlayMusic("nothing", true);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Sound \"nothing\" is not loaded"), 1);
    EXPECT_EQ(audio.CurrentMusic(), "");
}
} // namespace

TEST(SdlAudioDevice, DummyDriverMixesIntoSilenceAndSaysSoOnce)
{
    LogCapture log;
    SdlAudioDevice audio("dummy");
    ASSERT_TRUE(audio.HasMixer());
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_EQ(log.Count(LogLevel::Warning, "sounds play into silence"), 1);
    ExerciseChannels(audio, log);

    // 0.1 s of 22.05 kHz mono becomes 0.1 s in the device's format.
    int bytesPerFrame = 2 * 2; // the mixer was asked for 16-bit stereo
    // At 44100 Hz, for example, this is 0.1 * 44100 * 4 = 17640 bytes; the 2 per cent leaves room
    // for the resampling.
    double expected = 0.1 * audio.DeviceFrequency() * bytesPerFrame;
    EXPECT_NEAR(static_cast<double>(audio.ClipBytes("merge")), expected, expected * 0.02);

    // Loading a clip again replaces it, also while it plays.
    audio.PlayMusic("music", true);
    audio.LoadClip("music", Tone(441), 44100);
    EXPECT_NEAR(static_cast<double>(audio.ClipBytes("music")), 441.0 * 4 * audio.DeviceFrequency() / 44100, 16);
    EXPECT_EQ(audio.CurrentMusic(), "");
}

TEST(SdlAudioDevice, NoDevicePlaysIntoSilence)
{
    LogCapture log;
    SdlAudioDevice audio("no-such-driver");
    EXPECT_FALSE(audio.HasMixer());
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_EQ(log.Count(LogLevel::Warning, "No audio device"), 1);
    ExerciseChannels(audio, log);
    // HasClip() was true for this clip during the exercise, yet without a mixer its size is zero.
    EXPECT_EQ(audio.ClipBytes("merge"), 0u);
}
