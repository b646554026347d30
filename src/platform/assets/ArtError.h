#pragma once
#include <stdexcept>
#include <string>

// A fault in an art text file; the message begins with "file:line: " so it can be found at once
// (just "file: " when the fault belongs to no one line).
class ArtError : public std::runtime_error {
public:
    ArtError(const std::string& file, int line, const std::string& what)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what), file_(file),
          line_(line)
    {
    }
    const std::string& File() const { return file_; }
    int Line() const { return line_; }

private:
    std::string file_;
    int line_;
};
