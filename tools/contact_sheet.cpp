// Renders every sprite of data/art onto one PNG with its id under it, for reviewing the art.
//   contact_sheet OUT.png [--data DIR] [--only PREFIX] [--box PIXELS]
// Mobs come first as a grid (a family a row, tiers left to right); the rest follow in id order.
// --only keeps the ids that start with PREFIX (all in id order); --box sets the preview size.
#include "platform/assets/ArtError.h"
#include "platform/assets/PngWriter.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteFactory.h"
#include "scenes/art/SpriteIds.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kPad = 8;
int kBox = 64, kCellW = 104, kCellH = 92, kColumns = 12;

class Labeler {
public:
    Labeler()
    {
        if (TTF_Init() != 0) return;
        for (const char* path :
             {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"})
            if ((font_ = TTF_OpenFont(path, 10))) break;
        if (!font_) std::fprintf(stderr, "contact_sheet: DejaVu Sans not found, drawing without labels\n");
    }
    ~Labeler()
    {
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    // Draws `text` centred on cx with its top at y.
    void Draw(RgbaImage& sheet, const std::string& text, int cx, int y) const
    {
        if (!font_) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{20, 20, 20, 255});
        if (!s) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return;
        RgbaImage label(rgba->w, rgba->h);
        for (int yy = 0; yy < rgba->h; ++yy)
            for (int xx = 0; xx < rgba->w; ++xx) {
                const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + yy * rgba->pitch + xx * 4;
                label.Set(xx, yy, {p[0], p[1], p[2], p[3]});
            }
        SDL_FreeSurface(rgba);
        sheet.Draw(label, cx - label.Width() / 2, y);
    }

private:
    TTF_Font* font_ = nullptr;
};

void DrawCell(RgbaImage& sheet, const Labeler& labels, const std::string& id, const RgbaImage& sprite, int col, int row,
              int top)
{
    const int x0 = kPad + col * kCellW, y0 = top + row * kCellH;
    // Checkerboard behind the sprite so clear pixels show.
    for (int y = 0; y < kBox; ++y)
        for (int x = 0; x < kBox; ++x) {
            bool dark = ((x / 8) + (y / 8)) % 2;
            sheet.Set(x0 + (kCellW - kBox) / 2 + x, y0 + y, dark ? Rgba{150, 170, 190, 255} : Rgba{180, 200, 215, 255});
        }
    const int factor = std::max(1, kBox / std::max(sprite.Width(), sprite.Height()));
    RgbaImage big = sprite.Scaled(factor);
    sheet.Draw(big, x0 + (kCellW - big.Width()) / 2, y0 + (kBox - big.Height()) / 2);
    labels.Draw(sheet, id, x0 + kCellW / 2, y0 + kBox + 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png [--data DIR]\n");
        return 2;
    }
    std::string out = argv[1];
    std::filesystem::path data = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "data";
    std::string only;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--data")
            data = argv[i + 1];
        else if (flag == "--only")
            only = argv[i + 1];
        else if (flag == "--box")
            kBox = std::max(16, std::atoi(argv[i + 1]));
        else {
            std::fprintf(stderr, "contact_sheet: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    kCellW = std::max(104, kBox + 16);
    kCellH = kBox + 28;
    if (!only.empty()) kColumns = std::max(1, 1200 / kCellW);

    SpriteFactory::SpriteMap sprites;
    try {
        const auto start = std::chrono::steady_clock::now();
        sprites = SpriteFactory::BuildAll(data);
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("built %zu sprites in %.2f ms\n", sprites.size(), ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    std::vector<std::string> rest;
    for (const auto& [id, image] : sprites)
        if (only.empty() ? id.rfind("mob/", 0) != 0 : id.rfind(only, 0) == 0) rest.push_back(id);
    const int mobRows = only.empty() ? 9 : 0, restRows = (static_cast<int>(rest.size()) + kColumns - 1) / kColumns;
    const int restTop = kPad + mobRows * kCellH + kPad;
    RgbaImage sheet(kPad * 2 + kColumns * kCellW, restTop + restRows * kCellH + kPad, Rgba{235, 235, 230, 255});

    Labeler labels;
    int row = 0;
    for (MobType family : ArtNames::kFamilies) {
        if (!only.empty()) break;
        int col = 0;
        for (MobTier tier : ArtNames::kTiers) {
            const std::string id = SpriteFactory::MobSpriteId(family, tier);
            DrawCell(sheet, labels, id.substr(4), sprites.at(id), col++, row, kPad);
        }
        ++row;
    }
    for (size_t i = 0; i < rest.size(); ++i)
        DrawCell(sheet, labels, rest[i], sprites.at(rest[i]), static_cast<int>(i % kColumns),
                 static_cast<int>(i / kColumns), restTop);

    if (!PngWriter::WriteFile(out, sheet)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", out.c_str(), sheet.Width(), sheet.Height());
    return 0;
}
