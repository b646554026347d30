#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What every fuzz target shares. A broken promise aborts with its reason, so libFuzzer keeps the input.
namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void Fail(const std::string& promise, std::string_view input);

inline void Check(bool kept, const std::string& promise, std::string_view input)
{
    if (!kept) Fail(promise, input);
}

// The engine log would print every warning of every input; the targets read what they need from the store.
void QuietLog();

// <source>/data/<name>
std::string DataFile(const std::string& name);

} // namespace fuzz
