/*
 * Encodes an image as PNG bytes and writes them to disk. Encode lays out the rows, wraps them in a
 * zlib stream of stored blocks with an Adler-32 sum, and packs that into chunks, each with its own
 * CRC-32. WriteFile encodes before it touches the disk, so an empty image throws there instead of
 * returning false.
 */
#include "platform/assets/PngWriter.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace {

const std::array<uint32_t, 256>& CrcTable()
{
    // Built once, on first use. Each entry is the CRC of one byte value worked through bit by bit,
    // low bit first, so Crc32 can take a whole byte per step.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Most significant byte first, as PNG and the zlib checksum require: 256 becomes 0, 0, 1, 0.
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    PutU32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The length field counts the data alone, while the CRC covers the type as well, hence the +
    // 4. An index marks the type because the inserts may move the buffer.
    PutU32(out, PngWriter::Crc32(out.data() + typeAt, data.size() + 4));
}

} // namespace

// Inverting on entry and exit lets a result be passed back as `crc` to continue over further data.
uint32_t PngWriter::Crc32(const uint8_t* data, size_t size, uint32_t crc)
{
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = CrcTable()[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t PngWriter::Adler32(const uint8_t* data, size_t size)
{
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at every step keeps both sums below 65536, so they fit the two halves of the
        // result. A single byte of 1 gives a=2, b=2, so 0x00020002.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> PngWriter::Encode(const RgbaImage& image)
{
    if (image.Empty()) throw std::invalid_argument("PngWriter: empty image");
    // Scanlines, each led by filter type 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(image.Height()) * (image.Pitch() + 1));
    for (int y = 0; y < image.Height(); ++y) {
        raw.push_back(0);
        const uint8_t* row = image.Data() + static_cast<size_t>(y) * image.Pitch();
        raw.insert(raw.end(), row, row + image.Pitch());
    }

    std::vector<uint8_t> zlib = {0x78, 0x01};
    const size_t kMaxBlock = 65535;
    size_t pos = 0;
    do {
        // A stored block's length has 16 bits, so 80200 raw bytes become blocks of 65535 and
        // 14665.
        size_t len = std::min(kMaxBlock, raw.size() - pos);
        bool last = pos + len == raw.size();
        zlib.push_back(last ? 1 : 0);
        // The length, then its complement, low byte first, unlike the big-endian numbers elsewhere
        // in the file.
        zlib.push_back(static_cast<uint8_t>(len));
        zlib.push_back(static_cast<uint8_t>(len >> 8));
        zlib.push_back(static_cast<uint8_t>(~len));
        zlib.push_back(static_cast<uint8_t>(~len >> 8));
        zlib.insert(zlib.end(), raw.begin() + pos, raw.begin() + pos + len);
        pos += len;
    } while (pos < raw.size());
    // The checksum is taken over the raw scanlines, without the block headers.
    PutU32(zlib, Adler32(raw.data(), raw.size()));

    std::vector<uint8_t> ihdr;
    PutU32(ihdr, static_cast<uint32_t>(image.Width()));
    PutU32(ihdr, static_cast<uint32_t>(image.Height()));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter choice, no interlace

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", ihdr);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

bool PngWriter::WriteFile(const std::filesystem::path& path, const RgbaImage& image)
{
    const std::vector<uint8_t> png = Encode(image);
    // Written beside the target and renamed when complete, so a failed write leaves an existing
    // file at `path` untouched. The inner scope closes the stream before the rename.
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code renameError, ignored;
    std::filesystem::rename(temp, path, renameError);
    if (renameError) std::filesystem::remove(temp, ignored);
    return !renameError;
}
