#pragma once
#include "platform/assets/Rgba.h"

#include <array>
#include <map>
#include <optional>
#include <string>

// Characters of a pixel map to colours, plus a few named colours (for example "outline").
// '.' is clear in every palette.
class Palette {
public:
    Palette() { Define('.', Rgba::Clear()); }

    std::string name;
    std::string file;
    int line = 0;

    void Define(char c, Rgba colour);
    bool Has(char c) const { return defined_[Index(c)]; }
    Rgba Get(char c) const { return colours_[Index(c)]; }

    void SetNamed(const std::string& key, Rgba colour) { named_[key] = colour; }
    std::optional<Rgba> Named(const std::string& key) const;

private:
    static size_t Index(char c) { return static_cast<unsigned char>(c); }
    std::array<Rgba, 256> colours_{};
    std::array<bool, 256> defined_{};
    std::map<std::string, Rgba> named_;
};
