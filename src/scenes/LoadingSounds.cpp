#include "scenes/LoadingSounds.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/MainSceneSettings.h"
#include "scenes/art/SoundFactory.h"
#include "scenes/templates/AudioControllerTemplate.h"
#include "scenes/templates/SoundsDatabaseBuilder.h"

#include <map>
#include <memory>

namespace {
std::shared_ptr<const GameSounds> Synthesise(const std::filesystem::path& dataFolder)
{
    static std::map<std::filesystem::path, std::shared_ptr<const GameSounds>> made;
    auto& sounds = made[dataFolder];
    if (!sounds) sounds = std::make_shared<const GameSounds>(SoundFactory::BuildAll(dataFolder));
    return sounds;
}

AudioControllerTemplate::Tuning Tuning(const std::filesystem::path& dataFolder)
{
    try {
        return MainSceneSettings::Load(dataFolder).audio;
    } catch (const std::exception& e) {
        EngineLog::Warning(std::string("Sounds: default volumes, the scene settings cannot be read: ") + e.what());
        return {};
    }
}
} // namespace

AudioController& LoadingSounds::Build(GameObject& parent, const std::filesystem::path& dataFolder)
{
    SoundsDatabase database;
    try {
        database = SoundsDatabaseBuilder::Register(Engine::Current().audio(), *Synthesise(dataFolder));
    } catch (const std::exception& e) {
        EngineLog::Error(std::string("Sounds: the game plays without sound: ") + e.what());
    }
    return AudioControllerTemplate::Build(&parent, std::move(database), Tuning(dataFolder));
}
