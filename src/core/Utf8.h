#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 as JSON text needs it: strict decoding (no overlong forms, no surrogates, nothing above U+10FFFF).
class Utf8 {
public:
    struct Decoded {
        uint32_t code = 0;
        size_t length = 0; // 0: the bytes at that place are not UTF-8
    };

    // The character whose first byte is text[at].
    static Decoded Decode(std::string_view text, size_t at);
    static void Append(std::string& out, uint32_t code);
    // Whether every byte of the text belongs to a UTF-8 character.
    static bool IsValid(std::string_view text);
    // The text with every byte that is not part of a UTF-8 character replaced by U+FFFD; `replaced`
    // (when given) counts them.
    static std::string ReplaceInvalid(std::string_view text, size_t* replaced = nullptr);
    // Upper case of the Latin and Cyrillic letters (what the game's two languages use); other characters,
    // and bytes that are not UTF-8, are kept as they are.
    static std::string ToUpper(std::string_view text);
};
