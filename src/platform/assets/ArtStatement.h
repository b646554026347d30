#pragma once
#include "platform/assets/ArtError.h"

#include <optional>
#include <string>
#include <vector>

// One line of an art file that is neither a palette nor a map; its meaning belongs to the reader
// (for example "sprite icon/coin coin:gold").
struct ArtStatement {
    std::string file;
    int line = 0;
    std::vector<std::string> words;

    const std::string& Keyword() const { return words.front(); }
    // The value of a "key=value" word.
    std::optional<std::string> Option(const std::string& key) const;
    ArtError Error(const std::string& what) const { return ArtError(file, line, what); }
};
