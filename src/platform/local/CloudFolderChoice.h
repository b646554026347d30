#pragma once
#include <filesystem>
#include <optional>
#include <string>

class IPreferenceStore;

// Which folder holds the desktop's cloud copy: the data folder's own cloud/, or a folder a sync tool keeps
// (Syncthing, Nextcloud, a network share) so the copy reaches another computer. The player names it with
// --cloud-dir or the BLOCKMERGE_CLOUD_DIR variable; the choice is kept in the preference store beside the
// record (not inside it, so it never travels to another device) and holds for later starts until another
// one is named. An empty name goes back to the default.
struct CloudFolderChoice {
    static constexpr const char* kStoreKey = "CloudFolder";
    static constexpr const char* kEnvironment = "BLOCKMERGE_CLOUD_DIR";

    std::filesystem::path folder;
    bool isDefault = true;

    // What the player named this time: --cloud-dir's value, else the variable's (nullptr: unset), else
    // nothing.
    static std::optional<std::string> Named(const std::optional<std::string>& flag, const char* environment);
    // The folder for this run: `named` replaces the stored choice (a relative name is taken from the current
    // folder), else the stored choice holds, else the default.
    static CloudFolderChoice Choose(const std::filesystem::path& dataFolder, const std::optional<std::string>& named,
                                    IPreferenceStore& store);
};
