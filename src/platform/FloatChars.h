#pragma once
#include <charconv>

// Decimal text of floating-point numbers with std::to_chars / std::from_chars results, built on the
// C library's printf and strtod but independent of the locale. For a standard library without the
// floating-point overloads (the browser build's); the desktop calls the standard ones.
namespace FloatChars {
// The shortest text that reads back as exactly `value`, fixed or scientific, whichever is shorter.
std::to_chars_result ToShortest(char* first, char* last, double value);
std::to_chars_result ToShortest(char* first, char* last, float value);
// Fixed notation with `precision` digits after the point.
std::to_chars_result ToFixed(char* first, char* last, double value, int precision);
std::to_chars_result ToScientific(char* first, char* last, double value, int precision);

std::from_chars_result Parse(const char* first, const char* last, double& value,
                             std::chars_format format = std::chars_format::general);
std::from_chars_result Parse(const char* first, const char* last, float& value,
                             std::chars_format format = std::chars_format::general);
} // namespace FloatChars
