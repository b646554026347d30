#pragma once
#include <charconv>
#include <string>

// Shortest text that reads back to the same number: 345.5, 100, 0.1.
inline std::string PlainDecimal(double value)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}
