/*
 * Converts the record text to the cloud copy's bytes and back, and hashes texts so they can be
 * recognised later. ToAscii loses characters above 127, so a decoded copy can differ from the text
 * it came from.
 */
#include "services/CloudSaveEncoding.h"

#include "core/Utf8.h"

#include <cstdio>

std::vector<uint8_t> CloudSaveEncoding::ToAscii(std::string_view text)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = Utf8::Decode(text, at).length;
        bytes.push_back(length == 1 ? static_cast<uint8_t>(text[at]) : static_cast<uint8_t>('?'));
        // A length of 0 still advances one byte, or the loop would never end.
        at += length == 0 ? 1 : length;
    }
    return bytes;
}

std::string CloudSaveEncoding::DecodeUtf8(const std::vector<uint8_t>& bytes)
{
    return Utf8::ReplaceInvalid(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string CloudSaveEncoding::Fingerprint(std::string_view text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
