#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the game keeps its preference store, cloud copies and analytics log.
class DataFolder {
public:
    static constexpr const char* kAppFolderName = "blockmerge";

    // The folder from --data-dir, else $XDG_DATA_HOME/blockmerge, else $HOME/.local/share/blockmerge.
    // Takes the environment as arguments (nullptr = unset) and touches nothing on disk.
    static std::filesystem::path Resolve(const std::optional<std::string>& dataDirFlag, const char* xdgDataHome,
                                         const char* home);

    // Creates the folder if needed and proves that a file can be written there; throws DataFolderError.
    static std::filesystem::path Prepare(const std::filesystem::path& folder);

    // Resolve from the process environment, then Prepare.
    static std::filesystem::path FromEnvironment(const std::optional<std::string>& dataDirFlag);
};
