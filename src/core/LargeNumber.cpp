#include "core/LargeNumber.h"

#include "core/ScientificNotation.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Enough for the longest whole number below 1000 (a negative double has up to 309 digits).
constexpr size_t kBufferSize = 400;

// The joining letter between the ones and the tens word.
std::string_view JoiningLetter(int u, int t)
{
    if (u == 7 || u == 9) {
        if (t == 2 || t == 8) return "m";
        if (t >= 1 && t <= 7) return "n";
        return "";
    }
    if (u == 3 || u == 6) {
        if (t >= 2 && t <= 5) return "s";
        if (t == 8) return u == 6 ? "x" : "s";
    }
    return "";
}

// Full words for every n a finite double can reach (n = 101 for 1.79e308), built once per language.
constexpr int kLargestStem = 101;
struct Words {
    std::array<std::string, kLargestStem + 1> word;
    explicit Words(LargeNumber::Language language)
    {
        for (int n = 1; n <= kLargestStem; ++n)
            word[n] = language == LargeNumber::Language::Russian ? LargeNumber::RussianWord(n)
                                                                 : LargeNumber::Stem(n) + "llion";
    }
};
std::atomic<LargeNumber::Language> activeLanguage{LargeNumber::Language::English};
const Words& AllWords()
{
    static const Words english(LargeNumber::Language::English);
    static const Words russian(LargeNumber::Language::Russian);
    return activeLanguage.load(std::memory_order_relaxed) == LargeNumber::Language::Russian ? russian : english;
}

// x (from 0 to 1e15) with `decimals` (0 to 8) digits after the point, rounded to the nearest with halves
// away from zero, as decided on the exact binary value: the candidate from the rounded product is
// checked against the two half-way points with fma, whose single rounding keeps the sign of the difference.
char* WriteFixed(char* out, char* end, double x, int decimals)
{
    static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scale = kScale[decimals];
    double units = std::round(x * scale);
    if (std::fma(x, scale, -(units - 0.5)) < 0)
        units -= 1;
    else if (std::fma(x, scale, -(units + 0.5)) >= 0)
        units += 1;
    const auto whole = static_cast<uint64_t>(units);
    const auto divisor = static_cast<uint64_t>(scale);
    out = std::to_chars(out, end, whole / divisor).ptr;
    if (decimals > 0) {
        *out++ = '.';
        uint64_t fraction = whole % divisor;
        for (uint64_t digit = divisor / 10; digit > 0; digit /= 10) {
            *out++ = static_cast<char>('0' + fraction / digit);
            fraction %= digit;
        }
    }
    return out;
}

// Below ten a whole number would hide what matters (a 0.35 strike, 1.44 coins a second): two significant
// figures, trailing zeros dropped.
constexpr int kMostSmallDecimals = 8;
char* WriteSmall(char* out, char* end, double x)
{
    const double magnitude = std::fabs(x);
    if (magnitude == 0) {
        *out++ = '0';
        return out;
    }
    const int decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(magnitude))), 0, kMostSmallDecimals);
    char* const start = out;
    if (x < 0) *out++ = '-';
    char* const digits = out;
    out = WriteFixed(out, end, magnitude, decimals);
    if (decimals > 0) {
        while (out[-1] == '0') --out;
        if (out[-1] == '.') --out;
    }
    if (out - digits == 1 && *digits == '0') { // smaller than the last shown decimal
        *start = '0';
        return start + 1;
    }
    return out;
}

char* Append(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

std::string LargeNumber::Stem(int n)
{
    if (n >= 1 && n <= 9) return std::string(latin[n - 1]);
    const int u = n % 10, t = (n / 10) % 10, h = n / 100;
    std::string stem;
    if (u > 0) stem += ones[u - 1];
    stem += JoiningLetter(u, t);
    if (t > 0) stem += tens[t - 1];
    if (h > 0) stem += hundreds[h - 1];
    // "triginta" joins as "trigint-illion": a closing "a" gives way to the "i" every other stem ends with.
    if (!stem.empty() && stem.back() == 'a') {
        while (!stem.empty() && stem.back() == 'a') stem.pop_back();
        stem += 'i';
    }
    return stem;
}

void LargeNumber::UseLanguage(Language language)
{
    activeLanguage.store(language);
}

LargeNumber::Language LargeNumber::ActiveLanguage()
{
    return activeLanguage.load();
}

std::string LargeNumber::RussianWord(int n)
{
    // Russian writes these short ("1.50 млн", "2.00 трлн"), which also spares the word's case endings.
    if (n == 1) return "млн";
    if (n == 2) return "млрд";
    if (n == 3) return "трлн";
    const std::string stem = Stem(n);
    std::string word;
    for (size_t i = 0; i < stem.size(); ++i) {
        const char c = stem[i];
        const char next = i + 1 < stem.size() ? stem[i + 1] : '\0';
        switch (c) {
        case 'a': word += "а"; break;
        case 'b': word += "б"; break;
        case 'c': word += next == 'e' || next == 'i' ? "ц" : "к"; break;
        case 'd': word += "д"; break;
        case 'e': word += "е"; break;
        case 'g': word += "г"; break;
        case 'i': word += "и"; break;
        case 'l': word += "л"; break;
        case 'm': word += "м"; break;
        case 'n': word += "н"; break;
        case 'o': word += "о"; break;
        case 'p': word += "п"; break;
        case 'q':
            word += "кв";
            if (next == 'u') ++i;
            break;
        case 'r': word += "р"; break;
        case 's': word += "с"; break;
        case 't': word += "т"; break;
        case 'u': word += "у"; break;
        case 'v': word += "в"; break;
        case 'x': word += "кс"; break;
        default: word += c; break;
        }
    }
    // "квадри" + "лн" reads "квадрлн"; the closing vowel goes only now, so that "deci" keeps its "ц".
    if (word.ends_with("и")) word.resize(word.size() - std::string_view("и").size());
    return word + "лн";
}

std::string LargeNumber::ToString(double rawNumber)
{
    if (std::isnan(rawNumber)) return "NaN";
    if (std::isinf(rawNumber)) return rawNumber > 0 ? "Infinity" : "-Infinity";

    char buffer[kBufferSize];
    char* const end = buffer + kBufferSize;
    char* out = buffer;
    if (rawNumber > -10 && rawNumber < 10) {
        out = WriteSmall(out, end, rawNumber);
    } else if (rawNumber < 1000) {
        const double whole = std::round(rawNumber);
        if (whole > -9e18)
            out = std::to_chars(out, end, static_cast<int64_t>(whole)).ptr; // also keeps "-0" away
        else
            out = std::to_chars(out, end, whole, std::chars_format::fixed, 0).ptr;
    } else if (rawNumber < 10000) {
        out = WriteFixed(out, end, rawNumber / 1000, 2);
        *out++ = 'K';
    } else if (rawNumber < 100000) {
        out = WriteFixed(out, end, rawNumber / 1000, 1);
        *out++ = 'K';
    } else if (rawNumber < 1000000) {
        out = WriteFixed(out, end, rawNumber / 1000, 0);
        *out++ = 'K';
    } else {
        const ScientificNotation notation = ScientificNotation::FromDouble(rawNumber);
        const int n = notation.exponent / 3 - 1;
        static constexpr double kPower[] = {1, 10, 100};
        double mantissa = kPower[notation.exponent % 3] * notation.significand;
        const double whole = std::trunc(mantissa);
        if (mantissa - whole > maxFractional) mantissa = whole + maxFractional;
        out = WriteFixed(out, end, mantissa, 2);
        *out++ = ' ';
        if (n <= kLargestStem) {
            out = Append(out, AllWords().word[n]);
        } else {
            out = Append(out, activeLanguage.load() == Language::Russian ? RussianWord(n) : Stem(n) + "llion");
        }
    }
    return std::string(buffer, out);
}
