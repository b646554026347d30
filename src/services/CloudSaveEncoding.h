#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bytes of the cloud copy: one byte per character of the record text.
class CloudSaveEncoding {
public:
    // ASCII: every character above 127 (a whole UTF-8 sequence, or a stray byte) becomes one '?'.
    static std::vector<uint8_t> ToAscii(std::string_view text);
    // UTF-8 text; a byte sequence that is not UTF-8 becomes U+FFFD.
    static std::string DecodeUtf8(const std::vector<uint8_t>& bytes);
    // A short name for a text, the same in every run and on every computer (64-bit FNV-1a, in hex).
    static std::string Fingerprint(std::string_view text);
};
