/*
 * Turns a sprite recipe into an image. Render first places all layers, which checks their
 * characters and finds their common bounds, then draws them in recipe order so that later layers
 * cover earlier ones. Outline and glow come last, since they are derived from the finished pixels.
 */
#include "platform/assets/PixelArtRenderer.h"

#include <algorithm>
#include <climits>

PixelArtRenderer::Placed PixelArtRenderer::Place(const SpriteRecipe& recipe, const SpriteLayer& layer) const
{
    const PixelMap& map = library_.GetMap(layer.map, recipe.source);
    const Palette& palette = library_.GetPalette(layer.palette, recipe.source);
    // Draw looks colours up without checking, and an undefined character would just come out
    // clear, so the whole map is checked here.
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            char c = map.At(x, y);
            if (!palette.Has(c))
                throw ArtError(map.file, map.rowLines[y],
                               std::string("character '") + c + "' of map '" + map.name + "' is not in palette '" +
                                   palette.name + "' (used by sprite '" + recipe.id + "' at " + recipe.source.file +
                                   ":" + std::to_string(recipe.source.line) + ")");
        }
    }
    Placed p{&map, &palette, layer.x, layer.y, map.Width(), &layer};
    if (!layer.anchor.empty()) {
        auto a = map.Anchor(layer.anchor);
        if (!a || a->w <= 0)
            throw recipe.source.Error("map '" + map.name + "' has no anchor '" + layer.anchor + "' with a width");
        // Shifts the map so that its anchor point lands on the layer's x, y. The width changes by
        // the difference of the spans: a map 10 wide with an anchor 3 wide, pinned to a width of
        // 5, is drawn 12 wide.
        p.x -= a->x;
        p.y -= a->y;
        p.width = map.Width() + layer.anchorWidth - a->w;
    }
    return p;
}

// Maps a column of the stretched layer back to a column of the map. Only the anchor's span
// changes; columns left of it stay, and those right of it shift by the difference in width.
int PixelArtRenderer::SourceColumn(const Placed& p, int column)
{
    if (p.layer->anchor.empty()) return column;
    const MapAnchor a = *p.map->Anchor(p.layer->anchor);
    const int span = p.layer->anchorWidth;
    int rel = column - a.x;
    if (rel < 0) return column;
    if (rel >= span) return column - span + a.w;
    if (span >= a.w) {
        // Widen by repeating the middle column.
        int left = a.w / 2, right = a.w - left - 1;
        // With a.x=2, a.w=3 and a span of 5, the five columns read 2, 3, 3, 3, 4: the edges
        // survive and the middle repeats.
        if (rel < left) return a.x + rel;
        if (rel >= span - right) return a.x + a.w - (span - rel);
        return a.x + left;
    }
    // Narrow by dropping middle columns.
    if (rel < (span + 1) / 2) return a.x + rel;
    return a.x + a.w - (span - rel);
}

void PixelArtRenderer::Draw(RgbaImage& image, const Placed& p, int dx, int dy) const
{
    for (int y = 0; y < p.map->Height(); ++y)
        for (int x = 0; x < p.width; ++x) {
            // Flipping comes before the stretch lookup, so the widened or narrowed picture is
            // mirrored as a whole.
            const int column = p.layer->flip ? p.width - 1 - x : x;
            image.Blend(dx + p.x + x, dy + p.y + y, p.palette->Get(p.map->At(SourceColumn(p, column), y)));
        }
}

RgbaImage PixelArtRenderer::Render(const SpriteRecipe& recipe) const
{
    std::vector<Placed> placed;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const auto& layer : recipe.layers) {
        placed.push_back(Place(recipe, layer));
        const Placed& p = placed.back();
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x + p.width);
        maxY = std::max(maxY, p.y + p.map->Height());
    }

    RgbaImage image;
    if (recipe.placeBottom) {
        // Drawn on a scratch image first because clear edges of the maps don't count: only the
        // drawn pixels are measured and placed.
        RgbaImage scratch(maxX - minX, maxY - minY);
        for (const auto& p : placed) Draw(scratch, p, -minX, -minY);
        int bx, by, bw, bh;
        DrawnBounds(scratch, bx, by, bw, bh);
        const int room = recipe.width - 2 * recipe.margin, roomH = recipe.height - 2 * recipe.margin;
        if (bw > room || bh > roomH)
            throw recipe.source.Error("sprite '" + recipe.id + "' is " + std::to_string(bw) + "x" + std::to_string(bh) +
                                      ", more than the " + std::to_string(room) + "x" + std::to_string(roomH) +
                                      " inside its margin");
        image = RgbaImage(recipe.width, recipe.height);
        // Centred across, with the lowest drawn row just above the margin. In a 16x16 sprite with
        // margin 1, a 9x10 drawing goes to x=3, y=5 and fills rows 5 to 14.
        image.Draw(scratch.Cropped(bx, by, bw, bh), (recipe.width - bw) / 2, recipe.height - recipe.margin - bh);
    } else {
        // A size of 0 means "as far as the layers reach". The origin stays at 0, so parts at
        // negative positions are cut off.
        const int w = recipe.width ? recipe.width : maxX, h = recipe.height ? recipe.height : maxY;
        if (w <= 0 || h <= 0) throw recipe.source.Error("sprite '" + recipe.id + "' has no area");
        image = RgbaImage(w, h);
        for (const auto& p : placed) Draw(image, p, 0, 0);
    }

    std::optional<Rgba> outline = recipe.outline;
    // The first layer's palette decides, replacing recipe.outline; if it names no "outline"
    // colour, no outline is drawn.
    if (recipe.outlineFromPalette) outline = placed.front().palette->Named("outline");
    if (outline) AddRing(image, *outline, false);
    // Runs after the outline, so the glow surrounds it.
    if (recipe.glow) AddRing(image, *recipe.glow, true);
    return image;
}

void PixelArtRenderer::AddRing(RgbaImage& image, Rgba colour, bool withCorners)
{
    // Neighbours are read from a copy; otherwise each painted pixel would count as drawn and the
    // colour would spread. Reads beyond the edge give clear, so border pixels need no special
    // case.
    const RgbaImage before = image;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (before.At(x, y).a != 0) continue;
            bool touches =
                before.At(x - 1, y).a || before.At(x + 1, y).a || before.At(x, y - 1).a || before.At(x, y + 1).a;
            if (!touches && withCorners)
                touches = before.At(x - 1, y - 1).a || before.At(x + 1, y - 1).a || before.At(x - 1, y + 1).a ||
                          before.At(x + 1, y + 1).a;
            if (touches) image.Set(x, y, colour);
        }
    }
}

void PixelArtRenderer::DrawnBounds(const RgbaImage& image, int& x, int& y, int& w, int& h)
{
    int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
    for (int yy = 0; yy < image.Height(); ++yy)
        for (int xx = 0; xx < image.Width(); ++xx)
            if (image.At(xx, yy).a) {
                minX = std::min(minX, xx);
                minY = std::min(minY, yy);
                maxX = std::max(maxX, xx);
                maxY = std::max(maxY, yy);
            }
    // maxX still at -1 means that no pixel was drawn.
    if (maxX < 0) {
        x = y = w = h = 0;
        return;
    }
    x = minX;
    y = minY;
    w = maxX - minX + 1;
    h = maxY - minY + 1;
}
