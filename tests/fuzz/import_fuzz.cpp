// An import file: refused with a reason and nothing stored, or stored with the record it replaces kept.
#include "FuzzSupport.h"
#include "RecordPromises.h"
#include "core/RuntimeDB.h"
#include "core/SaveTransfer.h"
#include "core/UserJson.h"
#include "platform/PreferenceStore.h"
#include "support/TestGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const std::string_view input = fuzz::Text(data, size);
    FixedLocalTime clock;
    const SaveTransfer::Checked checked = SaveTransfer::CheckText(input);

    User before;
    // The name sets this record apart from a default one, so the last check can tell that the very
    // record replaced was kept.
    before.userName = "Before";
    const std::string beforeText = UserJson::Write(before);
    MemoryPreferenceStore store;
    store.SetString(RuntimeDB::kUserKey, beforeText);

    // CheckText ran before the store existed and was never given it, so a refusal cannot have
    // written anything.
    if (!checked.ok()) {
        fuzz::Check(!checked.errorKey.empty(), "a refusal has a text key for the settings panel", input);
        return 0;
    }
    fuzz::CheckRepairedText(checked.text, input);
    fuzz::Check(checked.summary.level >= 0 && checked.summary.coins >= 0, "the summary shows no loss", input);
    // The accepted text is the rewritten record; checking it again must change nothing, or
    // repeated imports would drift.
    const SaveTransfer::Checked again = SaveTransfer::CheckText(checked.text);
    fuzz::Check(again.ok() && again.text == checked.text, "an accepted import is accepted again as itself", input);

    // The old record has to be copied to kReplacedKey before kUserKey is overwritten. A missing
    // key reads as "" below and fails the comparison.
    SaveTransfer::StoreImport(store, checked);
    fuzz::Check(store.GetString(RuntimeDB::kUserKey).value_or("") == checked.text, "the import is the record", input);
    fuzz::Check(store.GetString(SaveTransfer::kReplacedKey).value_or("") == beforeText, "the replaced record is kept",
                input);
    return 0;
}
