#pragma once
#include "platform/assets/RgbaImage.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// Writes 8-bit RGBA PNG files without a compression library: the image data goes into "stored"
// (uncompressed) deflate blocks, which every PNG reader accepts. Files are larger than they could
// be; they are screenshots and contact sheets, not shipped art.
class PngWriter {
public:
    static std::vector<uint8_t> Encode(const RgbaImage& image);
    // Returns false (and leaves no partial file behind) when the file cannot be written.
    static bool WriteFile(const std::filesystem::path& path, const RgbaImage& image);

    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
    static uint32_t Adler32(const uint8_t* data, size_t size);
};
