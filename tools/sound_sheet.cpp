// Synthesises every sound of data/sounds.json and reports on it, for tuning the sounds.
//   sound_sheet OUT.png [--data DIR] [--wav-dir DIR]
// Prints length, peak and loudness of each sound and the render time; draws each waveform (with
// its envelope) as a row of OUT.png; with --wav-dir also writes every sound as a WAV file.
#include "platform/assets/PngWriter.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/SoundFactory.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds all sounds through SoundFactory, then passes each clip, and the music last, through one
// reporting step in main. That step measures the samples, prints a line, draws the waveform into
// the next row of a shared sheet and, if a directory was given, writes a mono 16-bit WAV. The
// sheet is sized from the clip count before any drawing and saved only after the last report. Exit
// codes are 2 for bad arguments and 1 for a failed build or PNG write.
void WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& pcm, int rate)
{
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes, so 36 of them count,
    // plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

// Each pixel column covers an equal slice of the shown time; the light bar spans its lowest to
// highest sample, and the darker RMS bar is painted over it.
void DrawWave(RgbaImage& sheet, const std::vector<int16_t>& pcm, int top, int height, double seconds, int rate)
{
    const int width = sheet.Width();
    const int mid = top + height / 2;
    for (int x = 0; x < width; ++x) sheet.Set(x, mid, Rgba{200, 200, 200, 255});
    const size_t span = static_cast<size_t>(seconds * rate);
    for (int x = 0; x < width; ++x) {
        // With 38400 samples shown over 1200 columns, each column takes 32. Samples beyond the
        // shown time are not drawn, and a shorter sound leaves just the midline to its right.
        size_t a = span * x / width, b = std::min(pcm.size(), span * (x + 1) / width);
        if (a >= pcm.size()) break;
        int lo = 0, hi = 0;
        double sum = 0;
        for (size_t i = a; i < b; ++i) {
            lo = std::min<int>(lo, pcm[i]);
            hi = std::max<int>(hi, pcm[i]);
            sum += double(pcm[i]) * pcm[i];
        }
        // A slice can be empty when fewer samples than columns are shown, hence the guard against
        // dividing by zero.
        const double rms = b > a ? std::sqrt(sum / (b - a)) : 0;
        // Rows grow downwards, so the highest sample gives the upper end. With height 56, a sample
        // of 16384 reaches 14 pixels above the midline.
        const int y0 = mid - hi * (height / 2) / 32768, y1 = mid - lo * (height / 2) / 32768;
        for (int y = y0; y <= y1; ++y) sheet.Set(x, y, Rgba{60, 110, 200, 255});
        const int r = static_cast<int>(rms * (height / 2) / 32768);
        for (int y = mid - r; y <= mid + r; ++y) sheet.Set(x, y, Rgba{20, 50, 120, 255});
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_sheet OUT.png [--data DIR] [--wav-dir DIR]\n");
        return 2;
    }
    std::filesystem::path data = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "data", wavDir;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--data")
            data = argv[i + 1];
        else if (flag == "--wav-dir")
            wavDir = argv[i + 1];
        else {
            std::fprintf(stderr, "sound_sheet: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }

    GameSounds sounds;
    try {
        const auto start = std::chrono::steady_clock::now();
        sounds = SoundFactory::BuildAll(data);
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("synthesised %zu sounds and %.1f s of music at %d Hz in %.1f ms\n", sounds.clips.size(),
                    sounds.music.size() / double(sounds.sampleRate), sounds.sampleRate, ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    const int rowH = 60, width = 1200;
    // One row more than there are clips, for the music.
    RgbaImage sheet(width, rowH * static_cast<int>(sounds.clips.size() + 1), Rgba{245, 245, 240, 255});
    int row = 0;
    auto report = [&](const std::string& name, const std::vector<int16_t>& pcm, double shownSeconds) {
        int peak = 0;
        double sum = 0;
        // Widening to int first keeps the absolute value of -32768 representable.
        for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s))), sum += double(s) * s;
        // The divisor is at least 1, so an empty sound reports an RMS of 0.
        std::printf("%-16s %6.3f s  peak %5.3f  rms %5.3f\n", name.c_str(), pcm.size() / double(sounds.sampleRate),
                    peak / 32767.0, std::sqrt(sum / std::max<size_t>(1, pcm.size())) / 32767.0);
        DrawWave(sheet, pcm, row * rowH + 2, rowH - 4, shownSeconds, sounds.sampleRate);
        ++row;
        if (!wavDir.empty()) WriteWav(wavDir / (name + ".wav"), pcm, sounds.sampleRate);
    };
    // Clips share one 0.8 s time scale, so their drawn lengths can be compared; the music is
    // fitted to the full width instead.
    for (const auto& [type, pcm] : sounds.clips) report(ArtNames::Sound(type), pcm, 0.8);
    report("music", sounds.music, sounds.music.size() / double(sounds.sampleRate));
    if (!PngWriter::WriteFile(argv[1], sheet)) {
        std::fprintf(stderr, "sound_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
