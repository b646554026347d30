#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class AssetsFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the game's own read-only data is: catalogues, scene settings, text tables, art and sounds.
class AssetsFolder {
public:
    // A folder is the game's data when it holds this file.
    static constexpr const char* kMarkerFile = "scene_settings.json";

    // The folder from --assets, else "data" beside the executable, else the installed
    // "<prefix>/share/blockmerge/data" for an executable in "<prefix>/bin". Throws AssetsFolderError
    // naming every place it looked.
    static std::filesystem::path Locate(const std::optional<std::string>& assetsFlag,
                                        const std::filesystem::path& executable);
    // The places Locate tries without a flag, in order.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& executable);
    // The running program's file.
    static std::filesystem::path Executable();
};
