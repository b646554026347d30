/*
 * Turns the words of one sprite statement into a SpriteRecipe, without looking up the maps or
 * palettes it names. Parse takes a word with an equals sign as an option and any other as a layer,
 * and leaves the checks that span several words to the end, so options and layers may be mixed
 * freely. Bad input is reported through the statement's own Error.
 */
#include "platform/assets/SpriteRecipe.h"

#include <charconv>

namespace {
// from_chars stops at the first character that does not fit, so the end test is what refuses
// "12px"; a minus sign is accepted.
bool ParseInt(std::string_view s, int& out)
{
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// Splits at the first separator: "16x24" gives 16 and 24, while "1,2,3" fails because "2,3" is not
// a number.
bool ParsePair(std::string_view s, char sep, int& a, int& b)
{
    size_t at = s.find(sep);
    return at != std::string_view::npos && ParseInt(s.substr(0, at), a) && ParseInt(s.substr(at + 1), b);
}

Rgba ParseColour(const ArtStatement& st, const std::string& text)
{
    auto c = Rgba::Parse(text);
    if (!c) throw st.Error("bad colour '" + text + "' (use #rrggbb, #rrggbbaa or clear)");
    return *c;
}
} // namespace

SpriteRecipe SpriteRecipe::Parse(const ArtStatement& st)
{
    if (st.words.size() < 3) throw st.Error("expected \"sprite ID map:palette ...\"");
    SpriteRecipe r;
    r.id = st.words[1];
    r.source = st;
    for (size_t i = 2; i < st.words.size(); ++i) {
        const std::string& w = st.words[i];
        size_t eq = w.find('=');
        if (eq == std::string::npos) {
            // For example "~helm:steel@3,-2" gives map helm, flipped, with palette steel at (3,
            // -2); without "@" the position stays (0, 0).
            size_t colon = w.find(':');
            if (colon == std::string::npos || colon == 0) throw st.Error("bad layer '" + w + "' (use map:palette@x,y)");
            SpriteLayer layer;
            layer.map = w.substr(0, colon);
            if (layer.map[0] == '~') {
                layer.flip = true;
                layer.map.erase(0, 1);
            }
            if (layer.map.empty()) throw st.Error("layer '" + w + "' names no map");
            std::string rest = w.substr(colon + 1);
            size_t at = rest.find('@');
            layer.palette = rest.substr(0, at);
            if (layer.palette.empty()) throw st.Error("layer '" + w + "' names no palette");
            if (at != std::string::npos && !ParsePair(std::string_view(rest).substr(at + 1), ',', layer.x, layer.y))
                throw st.Error("bad layer position in '" + w + "' (use @x,y)");
            r.layers.push_back(std::move(layer));
            continue;
        }
        std::string key = w.substr(0, eq), value = w.substr(eq + 1);
        if (key == "size") {
            if (!ParsePair(value, 'x', r.width, r.height) || r.width <= 0 || r.height <= 0)
                throw st.Error("bad size '" + value + "' (use WxH)");
        } else if (key == "outline") {
            // Either value switches off the palette's own outline colour; none sets no colour in
            // its place.
            r.outlineFromPalette = false;
            if (value != "none") r.outline = ParseColour(st, value);
        } else if (key == "glow") {
            r.glow = ParseColour(st, value);
        } else if (key == "place") {
            if (value != "bottom") throw st.Error("unknown placement '" + value + "' (only bottom)");
            r.placeBottom = true;
        } else if (key == "margin") {
            if (!ParseInt(value, r.margin) || r.margin < 0) throw st.Error("bad margin '" + value + "'");
        } else {
            throw st.Error("unknown option '" + key + "'");
        }
    }
    if (r.layers.empty()) throw st.Error("sprite '" + r.id + "' has no layer");
    // A given size is positive, so a width of 0 means there was none; tested here because size may
    // follow place.
    if (r.placeBottom && r.width == 0) throw st.Error("place=bottom needs a size");
    return r;
}
