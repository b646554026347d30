#pragma once
#include <cstddef>
#include <string_view>

// The names a saved game may have: 1 to 100 characters of A-Z a-z 0-9 - . _ ~, not beginning with a dot.
// Such a name is always one plain file name, so a saved game can never reach outside its folder.
class SavedGameName {
public:
    static constexpr std::size_t kMaxLength = 100;

    static constexpr bool IsValid(std::string_view name)
    {
        if (name.empty() || name.size() > kMaxLength || name.front() == '.') return false;
        for (char c : name)
            if (!IsAllowed(c)) return false;
        return true;
    }

private:
    static constexpr bool IsAllowed(char c)
    {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~';
    }
};
