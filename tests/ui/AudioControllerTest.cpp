/*
 * Checks what one UI sound call causes and how the music and sound channels fade. The static
 * AudioController::PlayOneShotByTypeUI sends a clip to the audio device and a pulse to the
 * haptics, and the tests read both back from the records kept by g.audio() and g.haptics(). Fades
 * advance as the engine is stepped, at 60 frames a second, so a speed divided by 60 gives the
 * expected change per frame.
 */
#include "board/BoardCover.h"
#include "platform/ui/Button.h"
#include "scenes/art/GameSounds.h"
#include "scenes/templates/AudioControllerTemplate.h"
#include "scenes/templates/SoundsDatabaseBuilder.h"
#include "ui/AudioHelper.h"
#include "ui/UiTestFixture.h"

#include <cmath>
#include <optional>

using AudioControllerTest = UiTest;

TEST_F(AudioControllerTest, ThePulseIsTheOneTheCallerNamesWhateverTheVolume)
{
    MakeAudio();
    struct Case {
        float volume;
        std::optional<HapticType> pulse;
    };
    // 0.3f and 0.30000001f round to the same float, yet their rows name LightImpact and Warning,
    // so a pulse derived from the volume could not satisfy both. The 1.5f row also requires the
    // volume to reach the device unclamped.
    const Case cases[] = {
        {0.3f, HapticType::LightImpact},
        {0.45f, HapticType::Failure},
        {0.55f, HapticType::Selection},
        {0.0f, HapticType::Success},
        {1.5f, HapticType::HeavyImpact},
        {0.6f, std::nullopt},
        {0.8f, std::nullopt},
        {0.30000001f, HapticType::Warning},
        {0.5f, HapticType::RigidImpact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        g.haptics().pulses.clear();
        g.audio().played.clear();
        AudioController::PlayOneShotByTypeUI(SoundType::merge, c.volume, c.pulse);
        if (c.pulse)
            EXPECT_EQ(g.haptics().pulses, std::vector<HapticType>{*c.pulse});
        else
            EXPECT_TRUE(g.haptics().pulses.empty());
        ASSERT_EQ(g.audio().played.size(), 1u); // the sound plays whatever the pulse
        EXPECT_EQ(g.audio().played[0].id, "sound/merge");
        EXPECT_FLOAT_EQ(g.audio().played[0].volume, c.volume);
    }
}

TEST_F(AudioControllerTest, VibrationOffSilencesEveryPulse)
{
    MakeAudio();
    g.haptics().SetEnabled(false);
    for (HapticType pulse : {HapticType::SoftImpact, HapticType::Selection, HapticType::Failure, HapticType::Success})
        AudioController::PlayOneShotByTypeUI(SoundType::spawn, 0.5f, pulse);
    EXPECT_TRUE(g.haptics().pulses.empty());
    EXPECT_EQ(g.audio().played.size(), 4u);
}

// A sound is only a sound: the open and close sounds of a panel, or any other, leave board input as the
// covers over the board have it.
TEST_F(AudioControllerTest, NoSoundSwitchesBoardInput)
{
    const SoundType types[] = {SoundType::open, SoundType::close, SoundType::upgrade, SoundType::failure,
                               SoundType::merge};
    for (bool withController : {true, false}) {
        TestGame game; // a fresh engine each pass: the second has no controller at all
        if (withController) MakeAudio();
        for (bool covered : {false, true}) {
            BoardCover cover;
            cover.Set(covered);
            for (SoundType type : types) {
                SCOPED_TRACE(static_cast<int>(type));
                AudioController::PlayOneShotByTypeUI(type, 0.6f, HapticType::Selection);
                EXPECT_EQ(RaycastController::IsRaycastEnabled(), !covered);
            }
        }
        // Two cover states times five types give 10 pulses in each pass, and 10 clips or none
        // depending on the controller. The counts are read from game, not g, because the static
        // calls reach the engine made last.
        EXPECT_EQ(game.haptics().pulses.size(), 2 * std::size(types)); // pulses need no controller either
        EXPECT_EQ(game.audio().played.size(), withController ? 2 * std::size(types) : 0u);
    }
}

TEST_F(AudioControllerTest, ASoundWithoutAClipStillPulses)
{
    auto& audio = MakeAudio();
    // With its clip erased, close is still a valid type but has no entry in the database; the
    // failed lookup must not end the call before the pulse is sent.
    std::erase_if(audio.soundsDatabase.Clips, [](const MyAudioClip& c) { return c.type == SoundType::close; });
    AudioController::PlayOneShotByTypeUI(SoundType::close, 0.5f, HapticType::Selection);
    AudioController::PlayOneShotByTypeUI(SoundType::none, 0.6f, HapticType::RigidImpact);
    EXPECT_EQ(g.haptics().pulses, (std::vector<HapticType>{HapticType::Selection, HapticType::RigidImpact}));
    EXPECT_TRUE(g.audio().played.empty());
}

TEST_F(AudioControllerTest, SoundsOffFadesTheChannelButPulsesGoOn)
{
    auto& audio = MakeAudio();
    audio.soundsMaxVolume = 0.8f;
    audio.soundsVolumeRaisingSpeed = 2.0f;
    // The device volume is set by hand so that the fade starts from full. At 2.0 a second a frame
    // takes off 2/60, about 0.033, so 0.8 reaches zero in about 24 frames, inside the limit of 30.
    g.audio().soundsVolume = 0.8f;
    audio.StopSounds();
    g.Step();
    EXPECT_NEAR(g.audio().soundsVolume, 0.8f - 2.0f / 60, 1e-5); // one frame of fading, not a jump
    ASSERT_TRUE(g.StepUntil([&] { return g.audio().soundsVolume == 0; }, 30));
    AudioController::PlayOneShotByTypeUI(SoundType::collect, 0.8f, HapticType::Success);
    EXPECT_EQ(g.audio().played.size(), 1u); // played into a silent channel
    EXPECT_EQ(g.haptics().pulses, std::vector<HapticType>{HapticType::Success});

    audio.StartSounds();
    // Exact equality holds only if the last step is cut to the target; adding 0.033 a frame could
    // otherwise step over 0.8 or just miss it.
    ASSERT_TRUE(g.StepUntil([&] { return g.audio().soundsVolume == 0.8f; }, 30));
    g.Step(10);
    EXPECT_EQ(g.audio().soundsVolume, 0.8f); // never past the target
}

TEST_F(AudioControllerTest, MusicStartsOnceAndFadesToItsTargets)
{
    auto& audio = MakeAudio();
    audio.musicMaxVolume = 0.5f;
    audio.musicVolumeRaisingSpeed = 0.6f; // 0.01 a frame
    g.Step();
    EXPECT_EQ(g.audio().musicVolume, 0.0f);
    EXPECT_FALSE(audio.IsMusicPlaying());

    audio.StartBackgroundMusic();
    EXPECT_EQ(g.audio().music, AudioController::kMusicClip);
    EXPECT_TRUE(audio.IsMusicPlaying());
    // 25 frames of 0.01 give 0.25. Of the 40 that follow, 25 are enough to reach 0.5, and the rest
    // show that the volume stays there.
    g.Step(25);
    EXPECT_NEAR(g.audio().musicVolume, 0.25f, 1e-4);
    g.Step(40);
    EXPECT_EQ(g.audio().musicVolume, 0.5f);

    // Off and on again while fading: the track keeps running and is not started again.
    audio.StopBackgroundMusic();
    g.Step(10);
    EXPECT_NEAR(g.audio().musicVolume, 0.4f, 1e-4);
    // Emptying the device's record of the track makes a second start visible, since playing the
    // clip again would fill it. IsMusicPlaying still answers true at the end with this record
    // empty, so it does not depend on it.
    g.audio().music.clear();
    audio.StartBackgroundMusic();
    EXPECT_TRUE(g.audio().music.empty());
    g.Step(20);
    EXPECT_EQ(g.audio().musicVolume, 0.5f);

    audio.StopBackgroundMusic();
    g.StepSeconds(2);
    EXPECT_EQ(g.audio().musicVolume, 0.0f);
    EXPECT_TRUE(audio.IsMusicPlaying()); // silent, not stopped
}

TEST_F(AudioControllerTest, ANonPositiveFadeSpeedJumpsToTheTarget)
{
    auto& audio = MakeAudio();
    // A speed of zero means no fade at all rather than one that never ends. The settings tests
    // rely on this to settle their channels quickly.
    audio.musicVolumeRaisingSpeed = 0;
    audio.StartBackgroundMusic();
    g.Step();
    EXPECT_EQ(g.audio().musicVolume, audio.musicMaxVolume);
}

TEST_F(AudioControllerTest, ASecondControllerRemovesItself)
{
    auto& first = MakeAudio();
    auto& second = MakeAudio();
    EXPECT_EQ(AudioController::Instance.get(), &first);
    EXPECT_TRUE(second.IsDestroyed());
    AudioController::PlayOneShotByTypeUI(SoundType::sell, 0.6f, HapticType::Selection);
    EXPECT_EQ(g.audio().played.size(), 1u); // heard once
}

TEST_F(AudioControllerTest, RendersEverySoundIntoTheDeviceOnceAndPlaysThemById)
{
    GameSounds sounds;
    sounds.sampleRate = 8000;
    sounds.clips[SoundType::open] = {1, 2, 3};
    sounds.clips[SoundType::getDamage] = {4};
    sounds.music = {5, 6};
    // Register hands the samples to the device under string ids and returns a table from type to
    // id. The device receives three entries, the music last, but the database holds two: index 2
    // and a type without samples both give null.
    SoundsDatabase database = SoundsDatabaseBuilder::Register(g.audio(), sounds);
    EXPECT_EQ(g.audio().loaded,
              (std::vector<std::string>{"sound/open", "sound/getDamage", AudioController::kMusicClip}));
    ASSERT_NE(database.GetAudioClipByType(SoundType::getDamage), nullptr);
    EXPECT_EQ(*database.GetAudioClipByType(SoundType::getDamage), "sound/getDamage");
    EXPECT_EQ(database.GetAudioClipByType(SoundType::merge), nullptr);
    EXPECT_EQ(*database.GetAudioClipByIndex(0), "sound/open");
    EXPECT_EQ(database.GetAudioClipByIndex(2), nullptr);
    EXPECT_EQ(database.GetAudioClipByIndex(-1), nullptr);

    AudioControllerTemplate::Tuning tuning;
    tuning.soundsMaxVolume = 0.7f;
    auto& audio = AudioControllerTemplate::Build(nullptr, database, tuning);
    EXPECT_EQ(&audio.gameObject(), g.Find(AudioControllerTemplate::kName));
    EXPECT_EQ(g.audio().soundsVolume, 0.7f);
    EXPECT_EQ(g.audio().musicVolume, 0.0f);
    AudioController::PlayOneShotByTypeUI(SoundType::getDamage, 0.3f, std::nullopt);
    ASSERT_EQ(g.audio().played.size(), 1u);
    EXPECT_EQ(g.audio().played[0].id, "sound/getDamage");
}

TEST_F(AudioControllerTest, ASoundButtonPlaysItsSoundOnEveryPress)
{
    MakeAudio();
    auto& object = GameObject::Create("TickButton");
    auto& button = object.AddComponent<Button>();
    // The helper is added after the Button on the same object, and the clicks follow without a
    // stepped frame, so it has to be listening as soon as it is added.
    object.AddComponent<AudioHelper>(SoundType::tick, 0.4f, HapticType::MediumImpact);
    button.Click();
    button.Click();
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"sound/tick", "sound/tick"}));
    EXPECT_EQ(g.haptics().pulses, (std::vector<HapticType>{HapticType::MediumImpact, HapticType::MediumImpact}));
}
