// Draws the six tiers of every family three times side by side: as drawn, as a deuteranope sees them and
// as a protanope sees them (left to right; a family a row in catalogue order, tiers First to Last left
// to right), for checking that tiers read without telling colours apart.
//   tier_vision_sheet OUT.png [--data DIR] [--plain]
// --plain draws the pictures without their tier numbers, to judge the figures and gear alone.
// Prints, for each vision, the least difference between neighbouring tiers of one family (mean colour
// difference over the drawn pixels, 0..255) and which pair it is.
#include "platform/assets/ArtError.h"
#include "platform/assets/PngWriter.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/ColourVision.h"
#include "scenes/art/SpriteFactory.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/art/TierMarks.h"

#include <cstdio>
#include <string>

namespace {
constexpr int kScale = 3, kGap = 6, kPanelGap = 24;
constexpr ColourVision::Kind kVisions[] = {ColourVision::Kind::Normal, ColourVision::Kind::Deuteranopia,
                                           ColourVision::Kind::Protanopia};
constexpr const char* kVisionNames[] = {"normal", "deuteranopia", "protanopia"};
} // namespace

int main(int argc, char** argv)
{
    std::string out, data = std::string(BLOCKMERGE_SOURCE_DIR) + "/data";
    bool plain = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--data" && i + 1 < argc)
            data = argv[++i];
        else if (arg == "--plain")
            plain = true;
        else if (out.empty() && arg[0] != '-')
            out = arg;
        else {
            std::fprintf(stderr, "usage: tier_vision_sheet OUT.png [--data DIR] [--plain]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: tier_vision_sheet OUT.png [--data DIR] [--plain]\n");
        return 2;
    }
    SpriteFactory::SpriteMap sprites;
    try {
        sprites = SpriteFactory::BuildAll(data);
    } catch (const ArtError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    const RgbaImage& sample = sprites.at(SpriteIds::Mob(ArtNames::Families()[0], ArtNames::kTiers[0]));
    const int cell = sample.Width() * kScale + kGap;
    const int columns = static_cast<int>(std::size(ArtNames::kTiers));
    const int rows = static_cast<int>(std::size(ArtNames::Families()));
    const int panelWidth = columns * cell;
    RgbaImage sheet(3 * panelWidth + 2 * kPanelGap + 2 * kGap, rows * cell + 2 * kGap);
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x) sheet.Set(x, y, Rgba::Opaque(128, 128, 128));

    for (int v = 0; v < 3; ++v) {
        double least = 1e9;
        std::string leastPair;
        for (int row = 0; row < rows; ++row) {
            const MobType family = ArtNames::Families()[row];
            RgbaImage previous;
            for (int col = 0; col < columns; ++col) {
                const MobTier tier = ArtNames::kTiers[col];
                std::string id = SpriteIds::Mob(family, tier);
                const RgbaImage seen =
                    ColourVision::Simulate(sprites.at(plain ? TierMarks::PlainId(id) : id), kVisions[v]);
                sheet.Draw(seen.Scaled(kScale), kGap + v * (panelWidth + kPanelGap) + col * cell, kGap + row * cell);
                if (col > 0) {
                    const double difference = ColourVision::Difference(previous, seen);
                    if (difference < least) {
                        least = difference;
                        leastPair = SpriteIds::Mob(family, ArtNames::kTiers[col - 1]) + " / " + id;
                    }
                }
                previous = seen;
            }
        }
        std::printf("%-13s least neighbouring-tier difference %.1f (%s)\n", kVisionNames[v], least, leastPair.c_str());
    }
    if (!PngWriter::WriteFile(out, sheet)) {
        std::fprintf(stderr, "tier_vision_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
