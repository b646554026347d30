#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <cstring>
#include <string_view>

// A running hash of what a frame would draw, in the units it is drawn in (whole pixels, colour bytes),
// so that a frame whose picture equals the one on screen can be left undrawn. A sub-pixel move that
// lands on the same pixels changes nothing.
class FrameFingerprint {
public:
    void Add(uint64_t v)
    {
        // splitmix64's finaliser over the running value: cheap, and no two fields cancel out.
        uint64_t h = (hash_ ^ v) + 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        hash_ = h ^ (h >> 31);
    }
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void Add(float f)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Add(uint64_t{bits});
    }
    void Add(const SDL_Rect& r)
    {
        Add(static_cast<uint64_t>(static_cast<uint32_t>(r.x)) << 32 | static_cast<uint32_t>(r.y));
        Add(static_cast<uint64_t>(static_cast<uint32_t>(r.w)) << 32 | static_cast<uint32_t>(r.h));
    }
    void Add(const SDL_Color& c) { Add(uint64_t{c.r} << 24 | uint64_t{c.g} << 16 | uint64_t{c.b} << 8 | c.a); }
    void Add(std::string_view text)
    {
        // FNV-1a over the bytes, then mixed in with the length.
        uint64_t h = 0xCBF29CE484222325ull;
        for (unsigned char ch : text) h = (h ^ ch) * 0x100000001B3ull;
        Add(h ^ text.size());
    }

    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 0;
};
