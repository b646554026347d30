/*
 * Settles the cloud folder in two steps: a name given at this start first updates the store, then
 * the folder is read back from it, so new and remembered names take one path.
 */
#include "platform/local/CloudFolderChoice.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <system_error>

namespace fs = std::filesystem;

std::optional<std::string> CloudFolderChoice::Named(const std::optional<std::string>& flag, const char* environment)
{
    // An empty flag still counts as given: it overrides the variable and makes Choose drop the
    // stored folder.
    if (flag) return flag;
    if (environment) return std::string(environment);
    return std::nullopt;
}

CloudFolderChoice CloudFolderChoice::Choose(const fs::path& dataFolder, const std::optional<std::string>& named,
                                            IPreferenceStore& store)
{
    if (named) {
        if (named->empty()) {
            if (store.HasKey(kStoreKey)) EngineLog::Info("The cloud copy goes back to the data folder's cloud/");
            store.DeleteKey(kStoreKey);
        } else {
            std::error_code error;
            const fs::path absolute = fs::absolute(*named, error);
            // Kept absolute so a later start elsewhere finds the same folder: "../sync" named in
            // /home/a is stored as /home/sync.
            const std::string text = error ? *named : absolute.lexically_normal().string();
            if (store.GetString(kStoreKey) != text)
                EngineLog::Info("The cloud copy is kept in " + text + " from now on");
            store.SetString(kStoreKey, text);
        }
    }
    if (const auto stored = store.GetString(kStoreKey); stored && !stored->empty()) return {*stored, false};
    return {dataFolder / "cloud", true};
}
