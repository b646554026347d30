/*
 * Checks the PNG encoder in two independent ways. Chunks walks the raw bytes and recomputes each
 * checksum, while Decode hands the same bytes to SDL_image and returns the pixels for comparison.
 * Gradient supplies repeatable input for both, so encoding it twice can also be used to predict a
 * file's size.
 */
#include "platform/assets/PngWriter.h"

#include "AssetTestFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

// Reads a big-endian number, the byte order PNG uses. The caller must make sure four bytes are
// there. Each byte is widened before its shift, since a shift by 24 could overflow a signed int.
uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

struct Chunk {
    std::string type;
    // Offset from the start of the whole file, not from the chunk.
    size_t dataAt;
    uint32_t length;
    bool crcOk;
};

std::vector<Chunk> Chunks(const std::vector<uint8_t>& png)
{
    std::vector<Chunk> chunks;
    // The first chunk follows the 8 signature bytes.
    size_t at = 8;
    // Length, type and checksum take 4 bytes each, so even an empty chunk needs 12.
    while (at + 12 <= png.size()) {
        const uint32_t length = U32(png, at);
        Chunk c{std::string(png.begin() + at + 4, png.begin() + at + 8), at + 8, length, false};
        // A length that runs past the end stops the walk without adding the chunk, and the count
        // check in the test then fails.
        if (at + 12 + length > png.size()) break;
        // The checksum covers the type and the data but not the length field, hence the start at 4
        // and the 4 extra bytes.
        c.crcOk = PngWriter::Crc32(png.data() + at + 4, length + 4) == U32(png, at + 8 + length);
        chunks.push_back(c);
        at += 12 + length;
    }
    return chunks;
}

// Alpha runs from 56 to 255 and is never 0, so the colour of each pixel still matters to the
// picture.
RgbaImage Gradient(int w, int h)
{
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, {uint8_t(x * 7), uint8_t(y * 13), uint8_t(x ^ y), uint8_t(255 - (x + y) % 200)});
    return image;
}

RgbaImage Decode(const std::vector<uint8_t>& png)
{
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes SDL_image close the stream, also when loading fails. An undecodable file gives
    // an empty image.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return {};
    // RGBA32 means the bytes lie in memory as R, G, B, A on any machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    RgbaImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            // Rows are stepped by pitch because SDL may pad them beyond width * 4.
            const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            image.Set(x, y, {p[0], p[1], p[2], p[3]});
        }
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

TEST(PngWriterTest, ChecksumsMatchKnownValues)
{
    const std::string text = "123456789";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    EXPECT_EQ(PngWriter::Crc32(bytes, text.size()), 0xCBF43926u);
    EXPECT_EQ(PngWriter::Adler32(bytes, text.size()), 0x091E01DEu);
    EXPECT_EQ(PngWriter::Adler32(nullptr, 0), 1u);
}

TEST(PngWriterTest, WritesSignatureHeaderAndChunksWithValidCrcs)
{
    const std::vector<uint8_t> png = PngWriter::Encode(Gradient(5, 3));
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GE(png.size(), 8u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));

    const auto chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const auto& c : chunks) EXPECT_TRUE(c.crcOk) << c.type;
    EXPECT_EQ(chunks[0].length, 13u);
    EXPECT_EQ(U32(png, chunks[0].dataAt), 5u);
    EXPECT_EQ(U32(png, chunks[0].dataAt + 4), 3u);
    EXPECT_EQ(png[chunks[0].dataAt + 8], 8) << "bit depth";
    EXPECT_EQ(png[chunks[0].dataAt + 9], 6) << "colour type RGBA";
    EXPECT_EQ(chunks[2].length, 0u);
    EXPECT_EQ(chunks[2].dataAt + 4, png.size()) << "nothing after IEND";
}

TEST(PngWriterTest, DecodesBackToTheSamePixels)
{
    // 200x100 needs more than one 64 KiB stored block.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{200, 100}}) {
        // For 200x100 the raw data is 100 * (1 + 200 * 4) = 80100 bytes, counting one filter byte
        // per row.
        const RgbaImage image = Gradient(w, h);
        const RgbaImage back = Decode(PngWriter::Encode(image));
        ASSERT_FALSE(back.Empty()) << w << "x" << h << ": " << IMG_GetError();
        EXPECT_EQ(back, image) << w << "x" << h;
    }
}

TEST(PngWriterTest, WritesAFileAndFailsCleanlyWhereItCannot)
{
    AssetTestFolder folder;
    const auto file = folder.Path() / "sheet.png";
    ASSERT_TRUE(PngWriter::WriteFile(file, Gradient(4, 4)));
    EXPECT_EQ(std::filesystem::file_size(file), PngWriter::Encode(Gradient(4, 4)).size());
    // No partial file may stay behind after a successful write.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "sheet.png.part"));

    EXPECT_FALSE(PngWriter::WriteFile(folder.Path() / "missing" / "sheet.png", Gradient(4, 4)));
    EXPECT_THROW(PngWriter::Encode(RgbaImage()), std::invalid_argument);
}
