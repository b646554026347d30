/*
 * Creates the audio object and copies the catalogue, volume limits and fade speeds into its
 * controller before the object is switched on.
 */
#include "scenes/templates/AudioControllerTemplate.h"

#include "platform/GameObject.h"
#include "ui/AudioController.h"

AudioController& AudioControllerTemplate::Build(GameObject* parent, SoundsDatabase database, const Tuning& tuning)
{
    GameObject& object = GameObject::Create(kName, parent);
    // Kept inactive while the fields are filled, so the controller does not start with an empty
    // catalogue or default volumes.
    object.SetActive(false);
    auto& controller = object.AddComponent<AudioController>();
    controller.soundsDatabase = std::move(database);
    controller.musicMaxVolume = tuning.musicMaxVolume;
    controller.soundsMaxVolume = tuning.soundsMaxVolume;
    controller.musicVolumeRaisingSpeed = tuning.musicVolumeRaisingSpeed;
    controller.soundsVolumeRaisingSpeed = tuning.soundsVolumeRaisingSpeed;
    // Music fades in once the settings start it; sounds are on from the first frame.
    controller.musicMetaVolume = 0;
    controller.soundsMetaVolume = tuning.soundsMaxVolume;
    object.SetActive(true);
    return controller;
}
