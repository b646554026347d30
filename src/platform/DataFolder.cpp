/*
 * Chooses the folder for the game's data and checks that it can be written to. FromEnvironment
 * passes the flag and the environment values to Resolve, which only computes a path, and hands
 * that to Prepare, which creates the folder and tests it. Refusals are thrown as DataFolderError.
 */
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
bool IsSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}
} // namespace

fs::path DataFolder::Resolve(const std::optional<std::string>& dataDirFlag, const char* xdgDataHome, const char* home)
{
    // The flag's folder is used as given, without the app folder name that the other two choices
    // append.
    if (dataDirFlag) {
        if (dataDirFlag->empty()) throw DataFolderError("--data-dir needs a folder name");
        return fs::path(*dataDirFlag);
    }
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (IsSet(xdgDataHome) && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / kAppFolderName;
    if (IsSet(home)) return fs::path(home) / ".local" / "share" / kAppFolderName;
    throw DataFolderError("cannot choose a data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
}

fs::path DataFolder::Prepare(const fs::path& folder)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    // Bound once here, so the later reuse of ec does not change the choice.
    const fs::path& target = ec ? folder : absolute;

    if (fs::exists(target, ec) && !fs::is_directory(target, ec))
        throw DataFolderError("data folder " + Quoted(target) + " exists but is not a folder");
    fs::create_directories(target, ec);
    if (ec) throw DataFolderError("cannot create data folder " + Quoted(target) + ": " + ec.message());

    // Permission bits say nothing when running as root, so really write a file.
    const fs::path probe = target / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // A short write need not set errno, so a zero there is reported as EIO.
        if (::write(fd, "ok", 2) != 2) error = errno == 0 ? EIO : errno;
        // Some file systems report a failed write only at close; an earlier error is kept.
        if (::close(fd) != 0 && error == 0) error = errno;
        fs::remove(probe, ec);
    }
    if (error != 0)
        throw DataFolderError("data folder " + Quoted(target) + " is not writable: " + std::strerror(error));
    return target;
}

fs::path DataFolder::FromEnvironment(const std::optional<std::string>& dataDirFlag)
{
    return Prepare(Resolve(dataDirFlag, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}
