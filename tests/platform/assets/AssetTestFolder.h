/*
 * Gives a test its own directory on disk for as long as the object lives, so paths taken from it
 * must not be used after it goes out of scope.
 */
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A fresh folder under the system temp folder, removed with everything in it at the end of the test.
class AssetTestFolder {
public:
    AssetTestFolder()
    {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter keeps
        // folders within one process apart.
        path_ = std::filesystem::temp_directory_path() /
                ("blockmerge_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~AssetTestFolder()
    {
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    AssetTestFolder(const AssetTestFolder&) = delete;
    AssetTestFolder& operator=(const AssetTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::filesystem::path Write(const std::string& relative, const std::string& text) const
    {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};
