/*
 * Finds the game's read-only data by testing folders for a marker file. A folder given by flag is
 * the only one tried; without it, the candidates derived from the executable's path are tested in
 * order and the first match wins.
 */
#include "platform/AssetsFolder.h"

#include <system_error>

namespace {
bool HoldsAssets(const std::filesystem::path& folder)
{
    // The error_code overload makes an absent or unreadable folder count as no match instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / AssetsFolder::kMarkerFile, error);
}
} // namespace

std::vector<std::filesystem::path> AssetsFolder::Candidates(const std::filesystem::path& executable)
{
    // For /opt/g/bin/game this gives /opt/g/bin/data, then /opt/g/share/blockmerge/data.
    const std::filesystem::path dir = executable.parent_path();
    return {dir / "data", (dir.parent_path() / "share" / "blockmerge" / "data")};
}

std::filesystem::path AssetsFolder::Locate(const std::optional<std::string>& assetsFlag,
                                           const std::filesystem::path& executable)
{
    if (assetsFlag) {
        if (HoldsAssets(*assetsFlag)) return *assetsFlag;
        throw AssetsFolderError("--assets " + *assetsFlag + " is not the game's data folder (no " + kMarkerFile + ")");
    }
    std::string looked;
    for (const std::filesystem::path& candidate : Candidates(executable)) {
        if (HoldsAssets(candidate)) return candidate;
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw AssetsFolderError("cannot find the game's data folder (looked in " + looked + "); give it with --assets DIR");
}

std::filesystem::path AssetsFolder::Executable()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path leaves Locate with candidates relative to the working directory.
    return error ? std::filesystem::path() : self;
}
