/*
 * Loads each clip into the audio device and records the same id with its type in the returned
 * database.
 */
#include "scenes/templates/SoundsDatabaseBuilder.h"

#include "platform/Services.h"
#include "scenes/art/GameSounds.h"
#include "ui/AudioController.h"

SoundsDatabase SoundsDatabaseBuilder::Register(IAudioDevice& device, const GameSounds& sounds)
{
    SoundsDatabase database;
    for (const auto& [type, samples] : sounds.clips) {
        std::string id = SoundsDatabase::ClipId(type);
        device.LoadClip(id, samples, sounds.sampleRate);
        database.Clips.push_back({id, type});
    }
    // The music gets no database entry; without samples nothing is loaded for it.
    if (!sounds.music.empty()) device.LoadClip(AudioController::kMusicClip, sounds.music, sounds.sampleRate);
    return database;
}
