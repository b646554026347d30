// The stored record text, through the local load's reader and repair pass and the save that follows.
#include "FuzzSupport.h"
#include "RecordPromises.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "support/TestGame.h"

#include <memory>

namespace {

// Loads `text` as the stored record of a fresh game; the record installed, or null.
std::unique_ptr<User> Load(const std::string& text, TestGame& game)
{
    ScopedStatics::ResetAll();
    GameObject::Create("RuntimeDB").AddComponent<RuntimeDB>();
    game.prefs().SetString(RuntimeDB::kUserKey, text);
    RuntimeDB::LoadLocalUser();
    return std::move(RuntimeDB::localUser);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const std::string input(fuzz::Text(data, size));
    FixedLocalTime clock;

    TestGame game;
    std::unique_ptr<User> user = Load(input, game);
    if (!user) {
        fuzz::Check(game.prefs().GetString(RuntimeDB::kUnreadableKey).value_or("") == input,
                    "a text that cannot be read is kept under its backup key", input);
        ScopedStatics::ResetAll();
        return 0;
    }
    const std::string written = UserJson::Write(*user);
    fuzz::CheckRepairedText(written, input);

    const bool setAside = game.prefs().HasKey(RuntimeDB::kSetAsideKey);
    // Whatever the repair changed of a kept record, the text as read stays in the store. Boosts end at a
    // load, and the upgrade list is put in the catalogue's order with the entries it lacks added (none
    // dropped): both by design, so they are not a change.
    if (!setAside) {
        const std::string change =
            fuzz::FirstChangedValue(input, written, {"/userProgress/UserBuffs", "/userProgress/Upgrades/Upgrades"});
        fuzz::Check(change.empty() || game.prefs().GetString(RuntimeDB::kRepairedKey).value_or("") == input,
                    "a repair that changed " + change + " keeps the text under " + RuntimeDB::kRepairedKey, input);
    }
    const int storedLevel = fuzz::StoredLevel(input);
    if (!setAside && storedLevel >= 0)
        fuzz::Check(user->userProgress.Level.userLevel >= storedLevel, "the repair never lowers a stored level", input);
    const int before = user->userProgress.Level.userLevel;
    user->userProgress.Level.AddExp(1);
    fuzz::Check(user->userProgress.Level.userLevel >= before, "an experience gain never lowers the level", input);

    // What the game saved reads back as itself.
    TestGame again;
    std::unique_ptr<User> reread = Load(written, again);
    fuzz::Check(reread != nullptr, "the game reads the text it wrote", input);
    fuzz::Check(UserJson::Write(*reread) == written, "read, repaired and saved again: the same text", input);
    ScopedStatics::ResetAll();
    return 0;
}
