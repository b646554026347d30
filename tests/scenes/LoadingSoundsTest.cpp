/*
 * Checks that the game's sounds are handed to the audio device during loading, that music waits
 * for the main scene, and that missing sound data leaves the game silent but running. A silent
 * device records what was loaded and played, and the tests read those records. The first test
 * follows the real start-up, while the second calls LoadingSounds::Build directly on an empty
 * folder.
 */
#include "scenes/LoadingSounds.h"
#include "scenes/StartupHarness.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "ui/AudioController.h"

#include <gtest/gtest.h>

#include <set>

namespace {
SilentAudioDevice& Device(Engine& engine)
{
    // A cast to a reference throws std::bad_cast if the engine runs on another device, so the test
    // fails here instead of reading wrong data.
    return dynamic_cast<SilentAudioDevice&>(engine.audio());
}

TEST(LoadingSounds, EverySoundIsMadeDuringLoadingAndTheMainSceneStartsTheMusic)
{
    StartupHarness game;
    game.StoreRecord(ReturningPlayer(100));
    game.Start();
    SilentAudioDevice& audio = Device(*game.engine);
    // Made on a worker: they arrive all at once while the loading screen shows, or at the latest
    // before the main scene is built.
    ASSERT_TRUE(game.StepUntil([&audio] { return !audio.loaded.empty(); }));
    const std::set<std::string> loaded(audio.loaded.begin(), audio.loaded.end());
    // The loop covers the values from 0 to getDamage; a sound type placed after getDamage would
    // not be checked.
    for (int i = 0; i <= static_cast<int>(SoundType::getDamage); ++i) {
        const auto type = static_cast<SoundType>(i);
        EXPECT_EQ(loaded.count(SoundsDatabase::ClipId(type)), type == SoundType::none ? 0u : 1u) << i;
    }
    EXPECT_TRUE(loaded.count(AudioController::kMusicClip));
    EXPECT_TRUE(audio.music.empty()) << "no music on the loading screen";

    ASSERT_TRUE(game.StepUntil([] { return MainSceneReady::IsSet(); }));
    game.Step(30);
    ASSERT_TRUE(AudioController::Instance) << "goes on into the main scene with the loader";
    EXPECT_EQ(audio.music, AudioController::kMusicClip);
    EXPECT_GT(audio.musicVolume, 0) << "fading in";
    // Sounds played earlier do not matter, because only the growth by one and the newest entry are
    // compared.
    const size_t before = audio.played.size();
    AudioController::PlayOneShotByTypeUI(SoundType::merge, 0.5f, HapticType::Selection);
    ASSERT_EQ(audio.played.size(), before + 1);
    EXPECT_EQ(audio.played.back().id, SoundsDatabase::ClipId(SoundType::merge));
}

TEST(LoadingSounds, SoundsThatCannotBeMadeLeaveTheGameSilentButRunning)
{
    TestGame g;
    TempFolder empty; // no sounds.json, no scene settings
    AudioController* audio = nullptr;
    ASSERT_NO_THROW(audio = &LoadingSounds::Build(GameObject::Create("Loader"), empty.Path()));
    EXPECT_TRUE(audio->soundsDatabase.Clips.empty());
    EXPECT_TRUE(g.log().Contains("Sounds: the game plays without sound"));
    // A request for a sound that has no clip must return quietly and leave nothing on the device.
    AudioController::PlayOneShotByTypeUI(SoundType::spawn, 0.4f, HapticType::RigidImpact);
    EXPECT_TRUE(g.audio().played.empty());
    GameObject::Destroy(&audio->gameObject());
    g.Step();
}
} // namespace
