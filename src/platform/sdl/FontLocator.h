#pragma once
#include <filesystem>
#include <vector>

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold; // empty: bold is synthesised from the regular face
};

// Finds DejaVu Sans (it has Cyrillic) among the system fonts.
class FontLocator {
public:
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
    static constexpr const char* kDebianPackage = "fonts-dejavu-core";

    // Where Debian, Fedora, Arch and hand installs put the font.
    static std::vector<std::filesystem::path> DefaultDirectories();
    // Looks in each folder in turn, then (when allowed) asks fc-match. Throws FontNotFoundError
    // naming every place it tried.
    static FontFiles Find(const std::vector<std::filesystem::path>& directories, bool askFontConfig);

private:
    static std::filesystem::path AskFontConfig();
};
