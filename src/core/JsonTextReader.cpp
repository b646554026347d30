/*
 * Reads JSON step by step: the caller asks PeekKind what comes next, reads it with the matching
 * method, and walks containers with NextMember and NextElement. The methods share the cursor pos_,
 * which moves forward through text_, so calls must follow the order of the text. A mismatch throws
 * JsonSyntaxError through Fail. The value readers stop after their own last character, so
 * ExpectEnd must follow the root value to refuse trailing text.
 */
#include "core/JsonTextReader.h"

#include "core/Utf8.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// The offset counts bytes and marks where the cursor stood, which for an unknown escape letter is
// one past it.
void JsonTextReader::Fail(const char* what) const
{
    throw JsonSyntaxError(std::string(what) + " at offset " + std::to_string(pos_));
}

void JsonTextReader::SkipWhitespace()
{
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++pos_;
    }
}

void JsonTextReader::Expect(char c, const char* what)
{
    SkipWhitespace();
    if (AtEnd() || Current() != c) Fail(what);
    ++pos_;
}

// Consumes whitespace only and judges by one character, so a 't' reports Bool even if the word is
// not "true"; the read that follows finds that out.
JsonTextReader::Kind JsonTextReader::PeekKind()
{
    SkipWhitespace();
    if (AtEnd()) Fail("unexpected end of text, a value was expected");
    switch (Current()) {
    case 'n': return Kind::Null;
    case 't':
    case 'f': return Kind::Bool;
    case '"': return Kind::String;
    case '[': return Kind::Array;
    case '{': return Kind::Object;
    default:
        if (Current() == '-' || IsDigit(Current())) return Kind::Number;
        Fail("a value was expected");
    }
}

// Matches the word's own letters only: for "nullx" the cursor stops before the x, and the caller's
// next check for a comma, bracket or end refuses it. A cut-off "nul" gives a shorter substr and
// fails here.
void JsonTextReader::ReadLiteral(std::string_view word)
{
    if (text_.substr(pos_, word.size()) != word) Fail("invalid literal");
    pos_ += word.size();
}

void JsonTextReader::ReadNull()
{
    SkipWhitespace();
    ReadLiteral("null");
}

bool JsonTextReader::ReadBool()
{
    SkipWhitespace();
    if (!AtEnd() && Current() == 't') {
        ReadLiteral("true");
        return true;
    }
    ReadLiteral("false");
    return false;
}

// Checks the JSON grammar by hand before converting, because std::from_chars accepts more, such as
// "1." or "inf". Whole numbers that fit come back as integers, the others as reals.
JsonTextReader::Number JsonTextReader::ReadNumber()
{
    SkipWhitespace();
    const size_t start = pos_;
    bool negative = false;
    if (!AtEnd() && Current() == '-') {
        negative = true;
        ++pos_;
    }
    if (AtEnd() || !IsDigit(Current())) Fail("invalid number");
    // Decimal exponent of the leading digit, to tell an overflow from an underflow.
    long magnitude = -1;
    bool seenNonZero = false;
    // A leading 0 ends the whole part, so "01" reads as 0 and the 1 is left for the caller to
    // refuse.
    if (Current() == '0') {
        ++pos_;
    } else {
        seenNonZero = true;
        while (!AtEnd() && IsDigit(Current())) {
            ++magnitude;
            ++pos_;
        }
    }
    bool integral = true;
    if (!AtEnd() && Current() == '.') {
        integral = false;
        ++pos_;
        if (AtEnd() || !IsDigit(Current())) Fail("invalid number");
        while (!AtEnd() && IsDigit(Current())) {
            if (!seenNonZero) {
                if (Current() != '0') seenNonZero = true;
                --magnitude;
            }
            ++pos_;
        }
    }
    if (!AtEnd() && (Current() == 'e' || Current() == 'E')) {
        integral = false;
        ++pos_;
        bool negativeExponent = false;
        if (!AtEnd() && (Current() == '+' || Current() == '-')) {
            negativeExponent = Current() == '-';
            ++pos_;
        }
        if (AtEnd() || !IsDigit(Current())) Fail("invalid number");
        long exponent = 0;
        while (!AtEnd() && IsDigit(Current())) {
            // Growth stops at six digits, so a long digit run cannot overflow the variable:
            // 1e9999999 counts as 999999, still far beyond a double.
            if (exponent < 100000) exponent = exponent * 10 + (Current() - '0');
            ++pos_;
        }
        magnitude += negativeExponent ? -exponent : exponent;
    }

    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    Number number;
    // A whole number too big for number.integer falls through and is kept as a real. 1.0 and 1e2
    // skip this step and are reals as well.
    if (integral) {
        const auto [end, error] = std::from_chars(first, last, number.integer);
        if (error == std::errc() && end == last) {
            number.isInteger = true;
            number.real = static_cast<double>(number.integer);
            return number;
        }
    }
    const auto [end, error] = std::from_chars(first, last, number.real);
    // std::from_chars reports overflow and underflow with the same error and leaves the value
    // unset, so the magnitude decides: 1e400 has 400 and sets outOfRange, 1e-400 has -400 and
    // becomes zero with its sign kept.
    if (error == std::errc::result_out_of_range) {
        if (seenNonZero && magnitude > 0)
            number.outOfRange = true;
        else
            number.real = negative ? -0.0 : 0.0; // too small to tell from zero
    } else if (error != std::errc() || end != last) {
        Fail("invalid number");
    }
    return number;
}

uint32_t JsonTextReader::ReadHex4()
{
    // The subtraction is unsigned and relies on pos_ not being past the end of the text.
    if (text_.size() - pos_ < 4) Fail("incomplete \\u escape");
    uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text_[pos_++];
        // Each digit moves the earlier ones up four bits: "00e9" builds 0, 0, e, e9.
        code <<= 4;
        if (c >= '0' && c <= '9')
            code |= static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            code |= static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            code |= static_cast<uint32_t>(c - 'A' + 10);
        else
            Fail("invalid \\u escape");
    }
    return code;
}

// Needs the cursor on the opening quote and leaves it after the closing one. Decoded text is
// appended to out, so callers clear it first.
void JsonTextReader::DecodeString(std::string& out)
{
    ++pos_; // the opening quote
    for (;;) {
        // Copy the plain run in one go.
        const size_t runStart = pos_;
        while (pos_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++pos_;
        }
        out.append(text_.data() + runStart, pos_ - runStart);
        if (AtEnd()) Fail("unterminated string");
        const unsigned char c = static_cast<unsigned char>(Current());
        if (c == '"') {
            ++pos_;
            return;
        }
        if (c < 0x20) Fail("control character in a string");
        if (c >= 0x80) {
            // Bytes outside ASCII are checked one character at a time and then copied unchanged.
            const Utf8::Decoded decoded = Utf8::Decode(text_, pos_);
            if (decoded.length == 0) Fail("invalid UTF-8 in a string");
            out.append(text_.data() + pos_, decoded.length);
            pos_ += decoded.length;
            continue;
        }
        // An escape.
        ++pos_;
        if (AtEnd()) Fail("unterminated string");
        const char escape = text_[pos_++];
        switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            uint32_t code = ReadHex4();
            if (code >= 0xDC00 && code <= 0xDFFF) Fail("lone low surrogate in a \\u escape");
            // A character above FFFF takes two escapes. In hexadecimal, D83D and DE00 give 10000 +
            // (3D << 10) + 200 = 1F600. Either half alone is refused, as it is no character.
            if (code >= 0xD800 && code <= 0xDBFF) {
                if (text_.substr(pos_, 2) != "\\u") Fail("high surrogate without its low half");
                pos_ += 2;
                const uint32_t low = ReadHex4();
                if (low < 0xDC00 || low > 0xDFFF) Fail("high surrogate without its low half");
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            Utf8::Append(out, code);
            break;
        }
        default: Fail("invalid escape in a string");
        }
    }
}

void JsonTextReader::ReadString(std::string& out)
{
    SkipWhitespace();
    if (AtEnd() || Current() != '"') Fail("a string was expected");
    out.clear();
    DecodeString(out);
}

void JsonTextReader::BeginObject()
{
    Expect('{', "an object was expected");
}

// The caller sets first to true before the first call and passes the same variable for the whole
// object. When the result is true the cursor is past the colon, and the value must be read or
// skipped before the next call. The key views either the text or scratch, so use it before scratch
// changes.
bool JsonTextReader::NextMember(bool& first, std::string_view& key, std::string& scratch)
{
    SkipWhitespace();
    if (AtEnd()) Fail("unterminated object");
    if (Current() == '}') {
        // "{}" or the end after a member; "{"a":1,}" never gets here, the comma wants a key.
        ++pos_;
        return false;
    }
    if (!first) Expect(',', "',' or '}' was expected in an object");
    first = false;
    SkipWhitespace();
    if (AtEnd() || Current() != '"') Fail("a member name was expected");
    // A name without escapes is used where it stands.
    const size_t start = pos_ + 1;
    size_t end = start;
    while (end < text_.size() && text_[end] != '"' && text_[end] != '\\' &&
           static_cast<unsigned char>(text_[end]) >= 0x20 && static_cast<unsigned char>(text_[end]) < 0x80)
        ++end;
    // An escape or a byte outside ASCII ends the scan early. pos_ is still on the opening quote
    // then, so DecodeString can read the name again from its start.
    if (end < text_.size() && text_[end] == '"') {
        key = text_.substr(start, end - start);
        pos_ = end + 1;
    } else {
        scratch.clear();
        DecodeString(scratch);
        key = scratch;
    }
    Expect(':', "':' was expected after a member name");
    return true;
}

void JsonTextReader::BeginArray()
{
    Expect('[', "an array was expected");
}

// Does not look beyond the comma: for "[1,]" it returns true, and the value read that follows
// fails on the bracket.
bool JsonTextReader::NextElement(bool& first)
{
    SkipWhitespace();
    if (AtEnd()) Fail("unterminated array");
    if (Current() == ']') {
        ++pos_;
        return false;
    }
    if (!first) Expect(',', "',' or ']' was expected in an array");
    first = false;
    return true;
}

// Tracks nesting in a vector instead of recursive calls, so deep nesting costs heap rather than
// call stack. Skipped text goes through the same checks as text that is read.
void JsonTextReader::SkipValue()
{
    // One entry per open container: its closing character and whether a member was read yet.
    struct Open {
        char close;
        bool first;
    };
    std::vector<Open> open;
    std::string scratch;
    for (;;) {
        switch (PeekKind()) {
        case Kind::Null: ReadNull(); break;
        case Kind::Bool: ReadBool(); break;
        case Kind::Number: ReadNumber(); break;
        case Kind::String:
            // PeekKind has already moved the cursor to the quote, as DecodeString requires.
            scratch.clear();
            DecodeString(scratch);
            break;
        case Kind::Array:
            ++pos_;
            open.push_back({']', true});
            break;
        case Kind::Object:
            ++pos_;
            open.push_back({'}', true});
            break;
        }
        // Close what ends here, then position on the next value, if any.
        for (;;) {
            // For [1,[]] the comma after 1 asks for another value, the inner list opens and closes
            // at once, the outer one closes on the next pass, and the empty stack ends the skip.
            if (open.empty()) return;
            Open& top = open.back();
            bool more = false;
            if (top.close == ']') {
                more = NextElement(top.first);
            } else {
                std::string_view key;
                more = NextMember(top.first, key, scratch);
            }
            if (more) break;
            open.pop_back();
        }
    }
}

void JsonTextReader::ExpectEnd()
{
    SkipWhitespace();
    if (!AtEnd()) Fail("unexpected text after the value");
}
