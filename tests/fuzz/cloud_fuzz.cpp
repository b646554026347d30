// A cloud copy's bytes: read like a local record (without the tutorial rule), never a loss, and what the
// game would commit back reads as itself.
#include "FuzzSupport.h"
#include "RecordPromises.h"
#include "core/UserJson.h"
#include "platform/ScopedStatic.h"
#include "services/CloudSaveManager.h"
#include "support/TestGame.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    const std::string_view input = fuzz::Text(data, size);
    FixedLocalTime clock;
    ScopedStatics::ResetAll();
    TestGame game; // a copy the game cannot read is kept in its store
    const User user = CloudSaveManager::DeserializeState(std::vector<uint8_t>(data, data + size));
    const std::string written = UserJson::Write(user);
    fuzz::CheckRepairedText(written, input);
    const User reread = CloudSaveManager::DeserializeState(std::vector<uint8_t>(written.begin(), written.end()));
    fuzz::Check(UserJson::Write(reread) == written, "a cloud copy read and written again is the same text", input);
    ScopedStatics::ResetAll();
    return 0;
}
