#include "services/CloudSaveEncoding.h"

namespace {
constexpr const char* kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(uint8_t byte)
{
    return (byte & 0xC0) == 0x80;
}
} // namespace

size_t CloudSaveEncoding::SequenceLength(const uint8_t* data, size_t size, size_t at)
{
    const uint8_t lead = data[at];
    if (lead < 0x80) return 1;
    // The smallest code point of each length: anything below it is an overlong form.
    size_t length = 0;
    uint32_t low = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        low = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        low = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    if (at + length > size) return 0;
    uint32_t point = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(data[at + i])) return 0;
        point = (point << 6) | (data[at + i] & 0x3F);
    }
    if (point < low || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

std::vector<uint8_t> CloudSaveEncoding::ToAscii(std::string_view text)
{
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = SequenceLength(data, text.size(), at);
        bytes.push_back(length == 1 ? data[at] : static_cast<uint8_t>('?'));
        at += length == 0 ? 1 : length;
    }
    return bytes;
}

std::string CloudSaveEncoding::DecodeUtf8(const std::vector<uint8_t>& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = SequenceLength(bytes.data(), bytes.size(), at);
        if (length == 0) {
            text += kReplacement;
            ++at;
        } else {
            text.append(reinterpret_cast<const char*>(bytes.data() + at), length);
            at += length;
        }
    }
    return text;
}
