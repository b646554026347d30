/*
 * Appends each line and flushes it at once, counting bytes in size_ so that a write needs no file
 * query. When the next line would pass maxBytes_, the files move up one number and a new one is
 * opened. While file_ is null, writes do nothing.
 */
#include "platform/RotatingLogFile.h"

#include <system_error>

namespace fs = std::filesystem;

RotatingLogFile::RotatingLogFile(fs::path path, std::uintmax_t maxBytes, int keep)
    : path_(std::move(path)), maxBytes_(maxBytes), keep_(keep)
{
    Open();
}

RotatingLogFile::~RotatingLogFile()
{
    if (file_) std::fclose(file_);
}

void RotatingLogFile::Open()
{
    file_ = std::fopen(path_.c_str(), "ae");
    if (!file_) return;
    std::error_code error;
    size_ = fs::file_size(path_, error);
    if (error) size_ = 0;
}

fs::path RotatingLogFile::Numbered(int number) const
{
    return fs::path(path_.string() + "." + std::to_string(number));
}

void RotatingLogFile::Rotate()
{
    std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    fs::remove(Numbered(keep_), error);
    // The highest number moves first so that no file is overwritten before it has moved: with
    // keep_ 3, .2 becomes .3, then .1 becomes .2.
    for (int number = keep_ - 1; number >= 1; --number) fs::rename(Numbered(number), Numbered(number + 1), error);
    if (keep_ >= 1)
        fs::rename(path_, Numbered(1), error);
    else
        fs::remove(path_, error);
    Open();
}

void RotatingLogFile::Write(std::string_view line)
{
    if (!file_) return;
    if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
        Rotate();
        if (!file_) return;
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
    size_ += line.size() + 1;
}
