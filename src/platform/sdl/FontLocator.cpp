/*
 * Turns a list of folders into the path of a regular font file and, where present, a bold one. The
 * folders are tried in order and the first with the regular file wins. Only when none has it may
 * fontconfig be asked, and its answer is cut down to a folder, so both routes pick the bold face
 * the same way.
 */
#include "platform/sdl/FontLocator.h"

#include "platform/sdl/FontNotFoundError.h"

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {
bool IsFile(const fs::path& p)
{
    // With an error_code a path that cannot be examined counts as no file instead of throwing, so
    // the search goes on.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The caller has already checked the regular file; only the bold one is tested here.
FontFiles FilesIn(const fs::path& dir)
{
    FontFiles files{dir / FontLocator::kRegularFile, {}};
    if (IsFile(dir / FontLocator::kBoldFile)) files.bold = dir / FontLocator::kBoldFile;
    return files;
}
} // namespace

std::vector<fs::path> FontLocator::DefaultDirectories()
{
    return {"/usr/share/fonts/truetype/dejavu",   "/usr/share/fonts/dejavu",
            "/usr/share/fonts/dejavu-sans-fonts", "/usr/share/fonts/TTF",
            "/usr/share/fonts/truetype",          "/usr/local/share/fonts",
            "/usr/local/share/fonts/dejavu",      "/usr/share/fonts/truetype/ttf-dejavu"};
}

fs::path FontLocator::AskFontConfig()
{
    // fc-match always answers with some font, so only an actual DejaVu Sans file counts.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("fc-match -f '%{file}' 'DejaVu Sans:style=Book' 2>/dev/null", "r"),
                                               pclose);
    if (!pipe) return {};
    std::string out;
    std::array<char, 512> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
    fs::path file(out);
    // If fc-match cannot be run, the output is empty, the name does not match and the caller gets
    // an empty path.
    if (file.filename() != kRegularFile || !IsFile(file)) return {};
    return file;
}

FontFiles FontLocator::Find(const std::vector<fs::path>& directories, bool askFontConfig)
{
    for (const fs::path& dir : directories)
        if (IsFile(dir / kRegularFile)) return FilesIn(dir);
    if (askFontConfig)
        if (fs::path found = AskFontConfig(); !found.empty()) return FilesIn(found.parent_path());

    std::string tried;
    for (const fs::path& dir : directories) tried += (tried.empty() ? "" : ", ") + dir.string();
    if (tried.empty()) tried = "(no folders)";
    throw FontNotFoundError(std::string("The interface font DejaVu Sans (") + kRegularFile +
                            ") was not found. Looked in: " + tried + (askFontConfig ? "; fc-match found none" : "") +
                            ". Install the Debian package " + kDebianPackage + " (apt-get install " + kDebianPackage +
                            ").");
}
