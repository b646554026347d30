#pragma once
// Included ahead of every source of the browser build: its standard library lacks the floating-point
// std::to_chars and std::from_chars, so these stand in for them (see FloatChars.h).
#include "platform/FloatChars.h"

#include <charconv>

namespace std {
inline to_chars_result to_chars(char* first, char* last, double value)
{
    return FloatChars::ToShortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value)
{
    return FloatChars::ToShortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision)
{
    if (format == chars_format::scientific) return FloatChars::ToScientific(first, last, value, precision);
    return FloatChars::ToFixed(first, last, value, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general)
{
    return FloatChars::Parse(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general)
{
    return FloatChars::Parse(first, last, value, format);
}
} // namespace std
