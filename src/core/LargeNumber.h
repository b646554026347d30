#pragma once
#include <array>
#include <string>
#include <string_view>

// The one text form of every large amount shown to the player: two significant figures below ten (0.35,
// 1.4, -0.4), whole numbers below 1000, "K" below a million,
// then a two-decimal mantissa and a generated "-llion" word (1.23 million ... 1.79 uncentillion).
// Rounding is to the nearest, halves away from zero; the decimal separator is always ".".
// NaN gives "NaN", infinities give "Infinity" and "-Infinity".
class LargeNumber {
public:
    static constexpr std::string_view formatString = "N2";
    static constexpr double maxFractional = 0.99;

    static constexpr std::array<std::string_view, 9> latin{"mi",    "bi",    "tri",  "quadri", "quinti",
                                                           "sexti", "septi", "octi", "noni"};
    static constexpr std::array<std::string_view, 9> ones{"un", "duo",   "tre",  "quattuor", "quinqua",
                                                          "se", "septe", "octo", "nove"};
    static constexpr std::array<std::string_view, 9> tens{"deci",        "viginti",      "triginta",
                                                          "quadraginta", "quinquaginta", "sexaginta",
                                                          "septuaginta", "octoginta",    "nonaginta"};
    static constexpr std::array<std::string_view, 9> hundreds{"centi",        "ducenti",    "trecenti",
                                                              "quadringenti", "quingenti",  "sescenti",
                                                              "septingenti",  "octingenti", "nongenti"};

    static std::string ToString(double rawNumber);

    // The words after a million follow the interface's language; the localisation service sets it when
    // it picks a table.
    enum class Language { English, Russian };
    static void UseLanguage(Language language);
    static Language ActiveLanguage();

    // The Russian short word for the n-th "-llion": "млн", "млрд", "трлн", "квадрлн", ... read from the
    // Latin stem past a trillion.
    static std::string RussianWord(int n);

    // The word stem for the n-th "-llion" (1 = million, 2 = billion, 101 = uncentillion), n from 1 to 999.
    static std::string Stem(int n);
};
