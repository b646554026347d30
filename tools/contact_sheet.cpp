// Renders every sprite of data/art onto one PNG with its id under it, for reviewing the art.
//   contact_sheet OUT.png [--data DIR] [--only PREFIX] [--box PIXELS]
// Mobs come first as a grid (a family a row, tiers left to right); the rest follow in id order.
// --only keeps the ids that start with PREFIX (all in id order); --box sets the preview size.
// Under the sprites, a small scene of each room shows how sky, blocks, cells and mobs sit together.
#include "core/registry/FamilyRegistry.h"
#include "platform/assets/ArtError.h"
#include "platform/assets/PngWriter.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/RoomLooks.h"
#include "scenes/art/SpriteFactory.h"
#include "scenes/art/SpriteIds.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Builds the sprites from the data folder, lays them out on one RgbaImage in cells of equal size
// and saves that as a PNG. main reads the flags first, because the layout globals are derived from
// them and DrawCell places everything by those globals. The rows of mobs and of other sprites are
// counted before the sheet is created, since its height depends on both. With --only, the mob grid
// and the room scenes are left out and just the matching ids are drawn.
constexpr int kPad = 8;
// Pixels, except kColumns. The defaults agree with the formulas in main: a box of 64 gives a width
// of max(104, 80) = 104 and a height of 64 + 28 = 92. The mob grid needs twelve columns, two
// blocks of six.
int kBox = 64, kCellW = 104, kCellH = 92, kColumns = 12;

// Keeps SDL_ttf and one font open for its lifetime. When no font could be opened, font_ stays null
// and Draw does nothing, so the sheet is still made, only without labels.
class Labeler {
public:
    Labeler()
    {
        if (TTF_Init() != 0) return;
        // The first path that opens wins.
        for (const char* path :
             {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf"})
            if ((font_ = TTF_OpenFont(path, 10))) break;
        if (!font_) std::fprintf(stderr, "contact_sheet: DejaVu Sans not found, drawing without labels\n");
    }
    ~Labeler()
    {
        // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    // Draws `text` centred on cx with its top at y.
    void Draw(RgbaImage& sheet, const std::string& text, int cx, int y) const
    {
        if (!font_) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{20, 20, 20, 255});
        if (!s) return;
        // Converting to RGBA32 puts the bytes in memory as r, g, b, a on any byte order, which the
        // copy loop below relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return;
        RgbaImage label(rgba->w, rgba->h);
        for (int yy = 0; yy < rgba->h; ++yy)
            for (int xx = 0; xx < rgba->w; ++xx) {
                // Rows are stepped by pitch, not by width * 4, because SDL may pad the end of a
                // row.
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
            // Squares of 8 pixels: x = 8, y = 0 sums to 1 and is dark; x = 8, y = 8 sums to 2 and
            // is light.
            bool dark = ((x / 8) + (y / 8)) % 2;
            sheet.Set(x0 + (kCellW - kBox) / 2 + x, y0 + y, dark ? Rgba{150, 170, 190, 255} : Rgba{180, 200, 215, 255});
        }
    // A whole factor keeps the pixels even: a 16-pixel sprite in a box of 64 is drawn 4 times as
    // large. One larger than the box would get 0, so it is raised to 1 and the sprite spills
    // evenly over the box's edges.
    const int factor = std::max(1, kBox / std::max(sprite.Width(), sprite.Height()));
    RgbaImage big = sprite.Scaled(factor);
    sheet.Draw(big, x0 + (kCellW - big.Width()) / 2, y0 + (kBox - big.Height()) / 2);
    labels.Draw(sheet, id, x0 + kCellW / 2, y0 + kBox + 2);
}

// Works on a copy, so the shared sprite is untouched. Alpha is kept; a channel of 200 at 55
// percent becomes 110. A percent above 100 could overflow the byte.
RgbaImage Dimmed(const RgbaImage& image, int percent)
{
    RgbaImage out = image;
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            Rgba c = out.At(x, y);
            out.Set(x, y,
                    {uint8_t(c.r * percent / 100), uint8_t(c.g * percent / 100), uint8_t(c.b * percent / 100), c.a});
        }
    return out;
}

// One room, 9 blocks wide and 7 high: sky, wall, three cells with mobs on the ground row.
RgbaImage RoomScene(const RoomLook& look, const SpriteFactory::SpriteMap& sprites)
{
    const int w = 144, h = 112;
    RgbaImage scene(w, h);
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes t exactly 1 on the last row, so the gradient ends on skyBottom.
        const float t = y / float(h - 1);
        auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * t); };
        for (int x = 0; x < w; ++x)
            scene.Set(x, y,
                      Rgba::Opaque(mix(look.skyTop.r, look.skyBottom.r), mix(look.skyTop.g, look.skyBottom.g),
                                   mix(look.skyTop.b, look.skyBottom.b)));
    }
    // A room without a back block shows plain sky here. The three wall rows start at 16, 32 and 48
    // and so end where the ground begins, at 64.
    if (!look.back.empty()) {
        const RgbaImage wall = Dimmed(sprites.at(look.back), 55);
        for (int y = 16; y < 64; y += 16)
            for (int x = 0; x < w; x += 16) scene.Draw(wall, x, y);
    }
    for (int x = 0; x < w; x += 16) {
        scene.Draw(sprites.at(look.ground), x, 64);
        scene.Draw(sprites.at(look.fill), x, 80);
        scene.Draw(sprites.at(look.fill), x, 96);
    }
    // An empty string means that part of the spot is left out.
    struct Spot {
        const char* cell;
        const char* mob;
        const char* extra;
    };
    static const Spot spots[4][3] = {
        {{"cell/spawner", "mob/SlimeFirst", ""},
         {"cell/board", "mob/ZombieThird", ""},
         {"cell/board", "mob/CreeperLast", ""}},
        {{"cell/mining", "mob/SkeletonSecond", "weapon/pickaxe_stone"},
         {"cell/mining", "mob/SpiderFourth", "resblock/GoldDust"},
         {"cell/mining", "", "resblock/DiamondDust"}},
        {{"cell/fighting", "mob/EmberFifth", "weapon/sword_diamond"},
         {"cell/fighting", "mob/VexSecond", "weapon/sword_stone"},
         {"", "mob/EnderLast", ""}},
        {{"ui/slot", "", "resource/Coal"}, {"ui/slot", "", "resource/GoldDust"}, {"", "", "potion/DamageDouble"}},
    };
    // The enum's value picks the row, so the table must keep the order of RoomType, and a new room
    // needs a row of its own.
    const Spot* row = spots[static_cast<int>(look.room)];
    for (int i = 0; i < 3; ++i) {
        // Spots are 32 pixels wide and start at x = 8, 54 and 100, so the last ends at 132, inside
        // the 144 of the scene.
        const int x = 8 + i * 46, y = 34;
        const Spot& s = row[i];
        if (*s.cell)
            scene.Draw(sprites.at(s.cell), x + (32 - sprites.at(s.cell).Width()) / 2,
                       y + (32 - sprites.at(s.cell).Height()) / 2);
        if (*s.mob) scene.Draw(sprites.at(s.mob), x, y - 6);
        if (*s.extra) {
            const RgbaImage& e = sprites.at(s.extra);
            // Beside a mob the item moves to the right; alone, an offset of 8 centres a 16-pixel
            // item in the spot.
            if (*s.mob)
                scene.Draw(e, x + 18, y + 8);
            else
                scene.Draw(e, x + 8, y + 8);
        }
    }
    // Comes after the loop so that the doubled mob lies over the spots it overlaps.
    if (look.room == RoomType::Dungeon) scene.Draw(sprites.at("mob/EnderLast").Scaled(2), 82, 2);
    return scene;
}

// Compressed through SDL2_image when it can (the committed copy stays small), else stored.
bool Save(const std::string& path, const RgbaImage& image)
{
    // The surface borrows the image's pixels without copying them, so it must be freed before the
    // image goes. SDL wants a non-const pointer, though saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.Data()), image.Width(), image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    // PngWriter runs only if the surface could not be made or SDL2_image failed.
    return saved || PngWriter::WriteFile(path, image);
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
    // Cells never get narrower than 104, which leaves room for the label under a small box; a box
    // of 128 gives 144.
    kCellW = std::max(104, kBox + 16);
    kCellH = kBox + 28;
    // Fills about 1200 pixels, 11 columns at the smallest width. Without --only the count must
    // stay at twelve for the mob grid.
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
    // rfind with position 0 tests only the start of the id. Without --only the mobs are skipped
    // here because the grid draws them.
    for (const auto& [id, image] : sprites)
        if (only.empty() ? id.rfind("mob/", 0) != 0 : id.rfind(only, 0) == 0) rest.push_back(id);
    // Rounds up: 7 families take 4 rows, with 4 in the left block and 3 in the right.
    const int familyRows = static_cast<int>(FamilyRegistry::Count() + 1) / 2;
    const int mobRows = only.empty() ? familyRows : 0,
              restRows = (static_cast<int>(rest.size()) + kColumns - 1) / kColumns;
    const int restTop = kPad + mobRows * kCellH + kPad;
    // Two times 112 is the height of a room scene after it is doubled.
    const int roomTop = restTop + restRows * kCellH + kPad, roomH = only.empty() ? 2 * 112 + kPad : 0;
    RgbaImage sheet(kPad * 2 + kColumns * kCellW, roomTop + roomH + kPad, Rgba{235, 235, 230, 255});

    Labeler labels;
    // Families in two blocks of six columns, the left one taking the odd one out.
    int family = 0;
    for (MobType type : ArtNames::Families()) {
        if (!only.empty()) break;
        // With 4 rows, family 5 lands in column 6, row 1.
        int col = family < familyRows ? 0 : 6, row = family % familyRows;
        for (MobTier tier : ArtNames::kTiers) {
            const std::string id = SpriteFactory::MobSpriteId(type, tier);
            // Drops the four characters of "mob/" from the label.
            DrawCell(sheet, labels, id.substr(4), sprites.at(id), col++, row, kPad);
        }
        ++family;
    }
    for (size_t i = 0; i < rest.size(); ++i)
        DrawCell(sheet, labels, rest[i], sprites.at(rest[i]), static_cast<int>(i % kColumns),
                 static_cast<int>(i / kColumns), restTop);

    if (only.empty()) {
        try {
            const auto looks = RoomLooks::Load(data);
            int i = 0;
            for (const auto& [room, look] : looks) {
                RgbaImage scene = RoomScene(look, sprites).Scaled(2);
                // Doubled scenes are 288 wide, so four of them start at 8, 304, 600 and 896 and
                // end at 1184, within the 1264 of a default sheet.
                sheet.Draw(scene, kPad + i * (scene.Width() + kPad), roomTop);
                ++i;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }

    if (!Save(out, sheet)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", out.c_str(), sheet.Width(), sheet.Height());
    return 0;
}
