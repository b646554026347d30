/*
 * Appends JSON tokens straight to the caller's string and works out the punctuation from two
 * pieces of state: a stack with one flag for each open container, and a mark that a key was just
 * written. Values settle their comma in BeforeValue, while Key settles its own. The caller must
 * pair each Begin with its End and follow each Key with one value. Keys and string values share
 * one escaping routine.
 */
#include "core/JsonTextWriter.h"

#include "core/Utf8.h"

#include <charconv>

namespace {
constexpr char kHex[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, uint32_t unit)
{
    const char escape[6] = {
        '\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
    out.append(escape, 6);
}

} // namespace

// After a key the comma is already in place, so only the mark is cleared. In an array the first
// value finds false and flips it, and the second finds true and writes the comma, giving [1,2]. At
// the root the stack is empty and nothing is written.
void JsonTextWriter::BeforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!holdsValue_.empty()) {
        if (holdsValue_.back()) out_ += ',';
        holdsValue_.back() = true;
    }
}

void JsonTextWriter::BeginObject()
{
    BeforeValue();
    out_ += '{';
    holdsValue_.push_back(false);
}

void JsonTextWriter::EndObject()
{
    out_ += '}';
    holdsValue_.pop_back();
}

void JsonTextWriter::BeginArray()
{
    BeforeValue();
    out_ += '[';
    holdsValue_.push_back(false);
}

void JsonTextWriter::EndArray()
{
    out_ += ']';
    holdsValue_.pop_back();
}

void JsonTextWriter::Key(std::string_view key)
{
    // Needs an open object, since back() on an empty stack is undefined.
    if (holdsValue_.back()) out_ += ',';
    holdsValue_.back() = true;
    AppendEscaped(key);
    out_ += ':';
    afterKey_ = true;
}

void JsonTextWriter::Null()
{
    BeforeValue();
    out_ += "null";
}

void JsonTextWriter::Bool(bool value)
{
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonTextWriter::Integer(int64_t value)
{
    BeforeValue();
    // The longest 64-bit value takes 20 characters with its sign.
    char buffer[24];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonTextWriter::Double(double value)
{
    BeforeValue();
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
    // A whole number still reads as a number with a fraction: 300 is written "300.0".
    for (const char* c = buffer; c != end; ++c)
        if (*c == '.' || *c == 'e') return;
    out_ += ".0";
}

void JsonTextWriter::String(std::string_view value)
{
    BeforeValue();
    AppendEscaped(value);
}

void JsonTextWriter::AppendEscaped(std::string_view value)
{
    out_ += '"';
    size_t i = 0;
    while (i < value.size()) {
        // Plain characters are gathered into a run and appended in one go.
        const size_t runStart = i;
        while (i < value.size()) {
            const unsigned char c = static_cast<unsigned char>(value[i]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++i;
        }
        out_.append(value.data() + runStart, i - runStart);
        if (i == value.size()) break;
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            const Utf8::Decoded decoded = Utf8::Decode(value, i);
            if (decoded.length == 0) {
                AppendUnicodeEscape(out_, 0xFFFD);
                // Only one byte is passed over, so the next byte gets its own try at decoding.
                ++i;
            } else if (decoded.code >= 0x10000) {
                // U+1F600 less 0x10000 is 0xF600: the upper bits give 0xD83D and the low ten give
                // 0xDE00.
                AppendUnicodeEscape(out_, 0xD800 + ((decoded.code - 0x10000) >> 10));
                AppendUnicodeEscape(out_, 0xDC00 + ((decoded.code - 0x10000) & 0x3FF));
                i += decoded.length;
            } else {
                AppendUnicodeEscape(out_, decoded.code);
                i += decoded.length;
            }
            continue;
        }
        ++i;
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default: AppendUnicodeEscape(out_, c);
        }
    }
    out_ += '"';
}
