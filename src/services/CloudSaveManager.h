#pragma once
#include "core/MonoSingleton.h"
#include "core/records/User.h"
#include "platform/Event.h"
#include "platform/GamesServicesSdk.h"
#include "services/GamesServiceError.h"

#include <cstdint>
#include <functional>
#include <vector>

// Turns the record into the bytes of the saved game and back, and commits and reads the saved game.
// Also serves as RuntimeDB's cloud save on pause and resume.
class CloudSaveManager : public MonoSingleton<CloudSaveManager> {
public:
    static constexpr const char* kDescriptionPrefix = "Last save : ";

    Event<SavedGameRequestStatus> OnSave;
    Event<SavedGameRequestStatus> OnLoad;

    // The text stored under "USER" (a fresh record's text when there is none), one byte per character.
    static std::vector<uint8_t> SerializeState();
    // A fresh record for no bytes; otherwise the record read from the text (fresh members where it has none).
    static User DeserializeState(const std::vector<uint8_t>& bytes);

    void SaveToCloud(std::function<void(GamesServiceError)> errorCallback = nullptr);
    void LoadFromCloud(std::function<void(GamesServiceError)> errorCallback);

    void OnSaveResponse(SavedGameRequestStatus status, const SavedGameMetadata& game);
    void SaveCallback(SavedGameRequestStatus status, const SavedGameMetadata& game);
    void OnLoadResponse(SavedGameRequestStatus status, const SavedGameMetadata& game);
    void LoadCallback(SavedGameRequestStatus status, const std::vector<uint8_t>& bytes);

    // Installs a record that a cloud load produced, unless start-up has already taken one: the record in
    // use is never replaced by an answer that came too late. True when installed.
    static bool InstallLoadedRecord(User user);

protected:
    void Awake() override;
    void OnDestroy() override;
};
