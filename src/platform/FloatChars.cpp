/*
 * Writes and reads floating-point text through snprintf, strtof and strtod, and reports results
 * the way the standard charconv functions do. For output, Printed makes text with a '.' point and
 * Copy moves it to the caller's buffer; the shortest form first searches for the fewest digits
 * that read back equal, then picks a notation. For input, MatchNumber decides where the number
 * ends before ReadC converts that stretch alone. Infinities and NaN take their own path on output,
 * through Special.
 */
#include "platform/FloatChars.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {
// All or nothing: text that does not fit leaves the buffer untouched and returns last with
// value_too_large. No terminating zero is written.
std::to_chars_result Copy(char* first, char* last, const std::string& text)
{
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// printf writes the locale's decimal point; the text always has '.'.
std::string Printed(const char* format, int precision, double value)
{
    char buffer[512];
    // The star in the format consumes an int, so precision must come before value.
    int n = std::snprintf(buffer, sizeof buffer, format, precision, value);
    std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    const char* point = std::localeconv()->decimal_point;
    if (point && std::strcmp(point, ".") != 0)
        if (auto at = text.find(point); at != std::string::npos) text.replace(at, std::strlen(point), ".");
    return text;
}

// The reverse of Printed: '.' becomes the locale's point, because strtof and strtod expect that
// one.
template <typename T> T ReadC(const std::string& text, bool& outOfRange)
{
    std::string local = text;
    const char* point = std::localeconv()->decimal_point;
    if (point && std::strcmp(point, ".") != 0)
        if (auto at = local.find('.'); at != std::string::npos) local.replace(at, 1, point);
    // The C library sets errno on failure but does not reset it on success, so an old ERANGE would
    // otherwise be taken for this call's.
    errno = 0;
    T value;
    // A float is read with strtof directly; going through double would round twice and could land
    // on a neighbouring float.
    if constexpr (std::is_same_v<T, float>)
        value = std::strtof(local.c_str(), nullptr);
    else
        value = std::strtod(local.c_str(), nullptr);
    // ERANGE may also be reported for tiny subnormal results that are still usable, so only
    // overflow to infinity or underflow to zero counts.
    outOfRange = errno == ERANGE && (std::isinf(value) || value == 0);
    return value;
}

std::string Special(double value)
{
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    return std::signbit(value) ? "-inf" : "inf";
}

// Digits d1d2...dn and exponent e of d1.d2...dn x 10^e, written both ways; the shorter wins, fixed on a tie.
// A whole number written fixed shows its exact digits, as the standard library does, not zeros.
std::string Shortest(bool negative, const std::string& digits, int exponent, double value)
{
    std::string fixed;
    const int n = static_cast<int>(digits.size());
    if (exponent >= 0) {
        if (n <= exponent + 1) {
            fixed = Printed("%.*f", 0, std::fabs(value));
        } else {
            // Digits 12345 with exponent 2 give 123.45.
            fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
        }
    } else {
        // Digits 5 with exponent -3 give two zeros after the point: 0.005.
        fixed = "0." + std::string(-exponent - 1, '0') + digits;
    }
    std::string scientific = digits.substr(0, 1);
    if (n > 1) scientific += "." + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    // The exponent has at least two digits, as printf writes it.
    if (magnitude < 10) scientific += "0";
    scientific += std::to_string(magnitude);
    // 100000 takes 6 characters against 5 for 1e+05, so scientific wins; 0.005 and 5e-03 tie at 5
    // and stay fixed.
    const std::string& best = scientific.size() < fixed.size() ? scientific : fixed;
    return (negative ? "-" : "") + best;
}

template <typename T> std::to_chars_result ShortestOf(char* first, char* last, T value)
{
    if (!std::isfinite(value)) return Copy(first, last, Special(value));
    // Zero compares equal to negative zero, so the sign has to come from signbit.
    if (value == 0) return Copy(first, last, std::signbit(value) ? "-0" : "0");
    // 9 for float and 17 for double, enough digits for a value to survive the trip to text and
    // back.
    const int maxDigits = std::numeric_limits<T>::max_digits10;
    std::string text;
    // Counting up makes the first match the one with the fewest digits: 0.1 stops at 1e-01.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        text = Printed("%.*e", digits - 1, static_cast<double>(value));
        bool outOfRange = false;
        if (ReadC<T>(text, outOfRange) == value) break;
    }
    // "-d.ddde+XX": split into sign, digits and exponent.
    const bool negative = text[0] == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return Copy(first, last, Shortest(negative, digits, std::atoi(text.c_str() + e + 1), value));
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Expects word in lower-case letters; setting bit 0x20 folds an upper-case ASCII letter in the
// input onto it.
bool MatchWord(const char* at, const char* last, const char* word)
{
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(last - at) < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if ((at[i] | 0x20) != word[i]) return false;
    return true;
}

// The end of the longest prefix that from_chars accepts in this format, or nullptr.
const char* MatchNumber(const char* first, const char* last, std::chars_format format)
{
    const char* p = first;
    // A leading minus is accepted but a plus is not, the same as from_chars.
    if (p != last && *p == '-') ++p;
    // Tried before "inf", which is its prefix and would end the match after three letters.
    if (MatchWord(p, last, "infinity")) return p + 8;
    if (MatchWord(p, last, "inf")) return p + 3;
    if (MatchWord(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            // The bracketed part counts only when closed: "nan(ab)" matches whole, "nan(ab" ends
            // after "nan".
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') return q + 1;
        }
        return p;
    }
    // Counts digits on both sides of the point, so "5." and ".5" are numbers and "." is not.
    int digits = 0;
    while (p != last && IsDigit(*p)) ++p, ++digits;
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) ++p, ++digits;
    }
    if (digits == 0) return nullptr;
    // general is fixed and scientific combined, which makes the exponent optional; scientific
    // alone requires it.
    const bool mayExponent = (format & std::chars_format::scientific) == std::chars_format::scientific;
    const bool mustExponent = mayExponent && (format & std::chars_format::fixed) != std::chars_format::fixed;
    if (mayExponent && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        // An exponent without digits is left unread: "1e+" ends after the 1, or fails if the
        // exponent is required.
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            return q;
        }
    }
    return mustExponent ? nullptr : p;
}

template <typename T>
std::from_chars_result ParseAs(const char* first, const char* last, T& value, std::chars_format format)
{
    const char* end = MatchNumber(first, last, format);
    if (!end) return {first, std::errc::invalid_argument};
    bool outOfRange = false;
    // The copy supplies the terminating zero strtod needs and stops it at the matched end; on
    // "0x10" it would otherwise read hexadecimal where the match is just "0".
    T read = ReadC<T>(std::string(first, end), outOfRange);
    // On failure value keeps its old contents, while the returned pointer still lies past the
    // number.
    if (outOfRange) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}
} // namespace

namespace FloatChars {
std::to_chars_result ToShortest(char* first, char* last, double value)
{
    return ShortestOf(first, last, value);
}

std::to_chars_result ToShortest(char* first, char* last, float value)
{
    return ShortestOf(first, last, value);
}

std::to_chars_result ToFixed(char* first, char* last, double value, int precision)
{
    // C libraries differ in how they print infinities and NaN, so these bypass printf.
    if (!std::isfinite(value)) return Copy(first, last, Special(value));
    return Copy(first, last, Printed("%.*f", precision, value));
}

std::to_chars_result ToScientific(char* first, char* last, double value, int precision)
{
    if (!std::isfinite(value)) return Copy(first, last, Special(value));
    return Copy(first, last, Printed("%.*e", precision, value));
}

std::from_chars_result Parse(const char* first, const char* last, double& value, std::chars_format format)
{
    return ParseAs(first, last, value, format);
}

std::from_chars_result Parse(const char* first, const char* last, float& value, std::chars_format format)
{
    return ParseAs(first, last, value, format);
}
} // namespace FloatChars
