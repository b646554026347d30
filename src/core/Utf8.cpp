/*
 * Decodes, encodes, checks, repairs and upper-cases UTF-8 text. The scanning methods step forward
 * by the length that Decode returns, where 0 means the byte starts no valid character. Each has to
 * handle that 0 itself, since adding it would loop forever: IsValid stops, while ReplaceInvalid
 * and ToUpper move on by one byte.
 */
#include "core/Utf8.h"

// Needs at < text.size(), since the first byte is read unchecked. Bytes D0 B0 give 0x10 from the
// lead, then (0x10 << 6) | 0x30 = 0x430.
Utf8::Decoded Utf8::Decode(std::string_view text, size_t at)
{
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    uint32_t code = 0, minimum = 0;
    // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return {};
    }
    if (text.size() - at < length) return {};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Catches what the lead byte lets through: E0 80 80 decodes to 0, below the minimum of 0x800,
    // and ED A0 80 is the surrogate 0xD800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

// The code is not checked, so callers must pass a valid one. For example, 0xFFFD becomes EF BF BD.
void Utf8::Append(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool Utf8::IsValid(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = Decode(text, at).length;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string Utf8::ReplaceInvalid(std::string_view text, size_t* replaced)
{
    std::string out;
    out.reserve(text.size());
    size_t count = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = static_cast<unsigned char>(text[at]) < 0x80 ? 1 : Decode(text, at).length;
        if (length == 0) {
            Append(out, 0xFFFD);
            ++count;
            // Moves by a single byte, so a cut-off E2 82 at the end yields two replacement
            // characters.
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    if (replaced) *replaced = count;
    return out;
}

std::string Utf8::ToUpper(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Decoded decoded = Decode(text, at);
        if (decoded.length == 0) {
            out += text[at++];
            continue;
        }
        // The shifted ranges keep their byte length, so the reserved size is enough: ё, 0x451,
        // becomes 0x401, still two bytes.
        uint32_t code = decoded.code;
        if (code >= 'a' && code <= 'z')
            code -= 0x20;
        else if (code >= 0x430 && code <= 0x44F)
            code -= 0x20; // а..я
        else if (code >= 0x450 && code <= 0x45F)
            code -= 0x50; // ѐ..џ, ё among them
        Append(out, code);
        at += decoded.length;
    }
    return out;
}
