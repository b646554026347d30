/*
 * Renders the game's sounds and music to samples and measures them: length, loudness, quiet ends,
 * and a loop without a jump. The rendered set is built once and shared through Sounds. A second
 * group of checks starts from SmallBank, a bank that Build accepts, and changes one thing at a
 * time to see which message comes back.
 */
#include "scenes/art/SoundFactory.h"

#include "scenes/art/ArtNames.h"
#include "support/TestAssets.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const std::filesystem::path kData = TestAssets();
constexpr int kRate = 22050; // half rate keeps the test quick; lengths and levels do not depend on it

const GameSounds& Sounds()
{
    // Rendered at the first call and kept for the rest of the run, because building all sounds for
    // each test would be slow.
    static const GameSounds sounds = SoundFactory::BuildAll(kData, kRate);
    return sounds;
}

int PeakOf(const std::vector<int16_t>& pcm)
{
    int peak = 0;
    // Widened to int before the sign is dropped, so -32768 counts as 32768 and fails the clipping
    // check just as 32767 does. No samples give 0, which counts as silent.
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// The least that Build accepts: the same beep under each sound name except none, and a tune of one
// note. The loop takes getDamage as the last sound type, so a type added after it needs a new end
// here and in the test below.
SoundBank SmallBank()
{
    SoundBank bank;
    SoundParams beep;
    beep.voices = {SoundVoice{}};
    for (int i = 0; i <= static_cast<int>(SoundType::getDamage); ++i)
        if (static_cast<SoundType>(i) != SoundType::none)
            bank.sounds[ArtNames::Sound(static_cast<SoundType>(i))] = beep;
    TuneParams tune;
    tune.tracks.push_back(TuneTrack{SoundVoice{}, 0.9f, {TuneNote{0, 4, {440.f}}}});
    bank.music = tune;
    return bank;
}

std::string BuildError(const SoundBank& bank)
{
    try {
        SoundFactory::Build(bank, kRate, "sounds.json");
    } catch (const SoundBankError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(SoundFactoryTest, EverySoundTypeIsShortAudibleAndUnclipped)
{
    const GameSounds& sounds = Sounds();
    EXPECT_EQ(sounds.sampleRate, kRate);
    EXPECT_EQ(sounds.clips.count(SoundType::none), 0u) << "none only drives a haptic pulse";
    for (int i = 0; i <= static_cast<int>(SoundType::getDamage); ++i) {
        const auto type = static_cast<SoundType>(i);
        if (type == SoundType::none) continue;
        const std::string name = ArtNames::Sound(type);
        ASSERT_EQ(sounds.clips.count(type), 1u) << name;
        const auto& pcm = sounds.clips.at(type);
        const double seconds = pcm.size() / double(kRate);
        // At 22050 samples a second the limits are 441 and 33075 samples.
        EXPECT_GT(seconds, 0.02) << name;
        EXPECT_LT(seconds, 1.5) << name;
        const int peak = PeakOf(pcm);
        EXPECT_GT(peak, 32767 / 10) << name << " is (nearly) silent";
        EXPECT_LT(peak, 32767) << name << " clips";
        // A clip that starts or ends far from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_LT(std::abs(int(pcm.front())), 1000) << name << " starts with a click";
        EXPECT_LT(std::abs(int(pcm.back())), 1000) << name << " ends with a click";
    }
    // Each pair is compared once. A single differing sample is enough, so this finds sounds made
    // from the same settings, not ones that are merely similar.
    for (auto a = sounds.clips.begin(); a != sounds.clips.end(); ++a)
        for (auto b = std::next(a); b != sounds.clips.end(); ++b)
            EXPECT_NE(a->second, b->second)
                << ArtNames::Sound(a->first) << " sounds like " << ArtNames::Sound(b->first);
}

TEST(SoundFactoryTest, MusicIsOneCalmLoopOfEightToSixteenBars)
{
    const SoundBank bank = SoundBank::Load(kData / "sounds.json");
    ASSERT_TRUE(bank.music);
    // Counts four beats to a bar, so 8 to 16 bars are 32 to 64 beats.
    const float bars = bank.music->LoopBeats() / 4;
    EXPECT_GE(bars, 8.f);
    EXPECT_LE(bars, 16.f);
    EXPECT_LE(bank.music->bpm, 100.f) << "calm";

    const auto& music = Sounds().music;
    // The length must match to the sample, or each repeat would start early or late.
    EXPECT_EQ(music.size(), static_cast<size_t>(std::llround(bank.music->LoopSeconds() * kRate)));
    EXPECT_LT(PeakOf(music), 32767);
    EXPECT_GT(PeakOf(music), 32767 / 10);
    // The seam: the last sample leads smoothly into the first.
    EXPECT_LT(std::abs(int(music.back()) - int(music.front())), 2000);
}

TEST(SoundFactoryTest, SoundListMustMatchTheSoundTypes)
{
    // Shows that the unchanged bank passes, so each fault below comes from its one change.
    EXPECT_EQ(BuildError(SmallBank()), "");

    SoundBank missing = SmallBank();
    missing.sounds.erase("tick");
    EXPECT_EQ(BuildError(missing), "sounds.json: no sound \"tick\"");

    SoundBank extra = SmallBank();
    // A copy of a good sound, so only its name can be at fault.
    extra.sounds["boom"] = extra.sounds["tick"];
    EXPECT_EQ(BuildError(extra), "sounds.json: \"boom\" is no sound type");

    SoundBank withNone = SmallBank();
    withNone.sounds["none"] = withNone.sounds["tick"];
    EXPECT_NE(BuildError(withNone).find("\"none\""), std::string::npos);

    SoundBank noMusic = SmallBank();
    noMusic.music.reset();
    EXPECT_EQ(BuildError(noMusic), "sounds.json: no \"music\"");

    // The bank is good here; the sample rate of 100 is what gets refused.
    EXPECT_THROW(SoundFactory::Build(SmallBank(), 100, "sounds.json"), SoundBankError);
}
