/*
 * Base fixture for interface tests. It owns the test game, resets process-wide state before and
 * after each test, and offers builders for localization and audio plus a reader for the clips
 * played. Tests call the builders themselves, so a test can supply its own services instead.
 */
#pragma once
#include "board/RaycastController.h"
#include "core/GameLogger.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "support/TestGame.h"
#include "ui/AudioController.h"
#include "ui/EnglishTranslates.h"
#include "ui/LocalizationService.h"
#include "ui/RussianTranslates.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// A test game with the interface's process-wide switches put back to their start values.
class UiTest : public ::testing::Test {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

protected:
    UiTest()
    {
        // The member g is already constructed when this body runs, so the reset comes after the
        // game's own set-up.
        ScopedStatics::ResetAll();
        GameLogger::enableLogging = true;
        Application::SetSystemLanguage("English");
    }
    ~UiTest() override
    {
        // Runs before g is destroyed, so the game's objects still exist while the statics are
        // reset.
        ScopedStatics::ResetAll();
        Application::SetSystemLanguage("English");
    }

    template <class T> static T& Table(GameObject& parent, const char* name, const Pairs& pairs)
    {
        auto& table = GameObject::Create(name, &parent).AddComponent<T>();
        // Pairs are appended in order with no check for duplicate keys.
        for (const auto& [key, text] : pairs) table.keyPhraseDictionary.dictionary.push_back({key, text});
        return table;
    }

    // A service with an English and a Russian table, created as a device of `language` would.
    LocalizationService& MakeLocalization(const std::string& language, const Pairs& english, const Pairs& russian)
    {
        Application::SetSystemLanguage(language);
        auto& object = GameObject::Create("LocalizationService");
        // Kept inactive until both tables are registered, so the service first becomes active with
        // its dictionary filled.
        object.SetActive(false);
        auto& en = Table<EnglishTranslates>(object, "EnglishTranslates", english);
        auto& ru = Table<RussianTranslates>(object, "RussianTranslates", russian);
        auto& service = object.AddComponent<LocalizationService>();
        // The dictionary holds pointers to components on child objects; its keys are the names
        // given to SetSystemLanguage.
        service.translates.dictionary.push_back({"English", &en});
        service.translates.dictionary.push_back({"Russian", &ru});
        object.SetActive(true);
        return service;
    }

    // A controller whose catalogue holds a clip for every sound type but none.
    AudioController& MakeAudio()
    {
        auto& object = GameObject::Create("AudioController");
        object.SetActive(false);
        auto& audio = object.AddComponent<AudioController>();
        // The bound is inclusive and assumes getDamage has the highest value; a sound type
        // numbered after it would get no clip.
        for (int i = 0; i <= static_cast<int>(SoundType::getDamage); ++i) {
            auto type = static_cast<SoundType>(i);
            if (type != SoundType::none) audio.soundsDatabase.Clips.push_back({SoundsDatabase::ClipId(type), type});
        }
        object.SetActive(true);
        return audio;
    }

    std::vector<std::string> PlayedClips() const
    {
        // Lists every clip id in the game's record, in playing order, not just those of the latest
        // call.
        std::vector<std::string> ids;
        for (const auto& played : g.audio().played) ids.push_back(played.id);
        return ids;
    }

    // Mutable so that const helpers such as PlayedClips can still call its non-const methods.
    mutable TestGame g;
};
