#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

// The engine log as a file a player can attach to a report: lines are appended to `path`; once it holds
// `maxBytes` it becomes "<path>.1" (older ones move up to "<path>.<keep>", the oldest is dropped) and a new
// file starts. A file that cannot be written is given up quietly: the log goes on elsewhere.
class RotatingLogFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultKeep = 3;

    explicit RotatingLogFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes,
                             int keep = kDefaultKeep);
    ~RotatingLogFile();
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    void Write(std::string_view line);
    bool IsOpen() const { return file_ != nullptr; }

private:
    void Open();
    void Rotate();
    std::filesystem::path Numbered(int number) const;

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    int keep_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
};
