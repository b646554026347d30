/*
 * Crosses every registered family with every tier to make one layered recipe for each pair. A
 * first pass over the statements collects families and tiers by name and checks their maps,
 * palettes and anchors; a second step refuses names the enumerations do not know; the last builds
 * the recipes, the figure as first layer and the tier's gear after it. Bad input throws an error
 * raised from a statement, so a returned list is complete.
 */
#include "scenes/art/MobSpriteBuilder.h"

#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteIds.h"

#include <map>
#include <optional>

namespace {

struct Family {
    std::string figure, palette;
    // Kept so that errors found after the reading pass can still be raised from the statement
    // concerned.
    const ArtStatement* source = nullptr;
};

struct Gear {
    std::string map, palette;
};

struct Tier {
    std::vector<Gear> gear;
    // Empty when the tier has no glow= option.
    std::optional<Rgba> glow;
    const ArtStatement* source = nullptr;
};

// An option that is present but empty counts as missing, so "figure=" is refused like no figure at
// all.
std::string Required(const ArtStatement& st, const char* key)
{
    auto v = st.Option(key);
    if (!v || v->empty()) throw st.Error(std::string("\"") + st.Keyword() + "\" needs " + key + "=...");
    return *v;
}

// Splits "cap:leather,crown:gold" into two pieces, in the order written. Only the first colon of a
// piece separates map from palette.
std::vector<Gear> ParseGear(const ArtStatement& st, const std::string& text)
{
    std::vector<Gear> gear;
    size_t start = 0;
    // The test is <= so that an empty text, or the empty piece after a trailing comma, is still
    // examined and refused; with < both would pass unnoticed.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t colon = piece.find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == piece.size())
            throw st.Error("bad gear '" + piece + "' (use map:palette)");
        gear.push_back({piece.substr(0, colon), piece.substr(colon + 1)});
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return gear;
}

} // namespace

bool MobSpriteBuilder::Handles(const std::string& keyword)
{
    return keyword == "mobcanvas" || keyword == "family" || keyword == "tier";
}

std::vector<SpriteRecipe> MobSpriteBuilder::Recipes(const ArtLibrary& library)
{
    std::map<std::string, Family> families;
    std::map<std::string, Tier> tiers;
    const ArtStatement* canvas = nullptr;
    // These hold when there is no mobcanvas statement.
    int width = 32, height = 32, margin = 2;

    for (const auto& st : library.Statements()) {
        if (st.Keyword() == "mobcanvas") {
            if (canvas) throw st.Error("\"mobcanvas\" given twice");
            canvas = &st;
            // Borrow the sprite option parser for size and margin.
            ArtStatement probe = st;
            // The work is done on a copy: a dummy sprite heading replaces the words, and this
            // statement's options, from word 1 on, are appended to it.
            probe.words = {"sprite", "probe", "x:y"};
            for (size_t i = 1; i < st.words.size(); ++i) probe.words.push_back(st.words[i]);
            SpriteRecipe r = SpriteRecipe::Parse(probe);
            // A width of 0 keeps the default size, while the margin is taken from the parsed
            // recipe in either case.
            if (r.width) width = r.width, height = r.height;
            margin = r.margin;
        } else if (st.Keyword() == "family") {
            if (st.words.size() < 2) throw st.Error("expected \"family NAME figure=MAP palette=PALETTE\"");
            const std::string& name = st.words[1];
            if (families.count(name)) throw st.Error("family '" + name + "' given twice");
            Family f{Required(st, "figure"), Required(st, "palette"), &st};
            const PixelMap& figure = library.GetMap(f.figure, st);
            library.GetPalette(f.palette, st);
            if (figure.anchors.empty()) throw st.Error("figure '" + f.figure + "' has no anchor for gear");
            families[name] = f;
        } else if (st.Keyword() == "tier") {
            if (st.words.size() < 2) throw st.Error("expected \"tier NAME [gear=map:palette,...] [glow=COLOUR]\"");
            const std::string& name = st.words[1];
            if (tiers.count(name)) throw st.Error("tier '" + name + "' given twice");
            Tier t;
            t.source = &st;
            if (auto g = st.Option("gear")) t.gear = ParseGear(st, *g);
            if (auto g = st.Option("glow")) {
                t.glow = Rgba::Parse(*g);
                if (!t.glow) throw st.Error("bad colour '" + *g + "'");
            }
            for (const auto& piece : t.gear) {
                const PixelMap& m = library.GetMap(piece.map, st);
                library.GetPalette(piece.palette, st);
                // The layering below reads only the first anchor of a gear map, so a second would
                // be ignored and none would leave nothing to read.
                if (m.anchors.size() != 1) throw st.Error("gear map '" + piece.map + "' needs exactly one anchor");
            }
            tiers[name] = std::move(t);
        }
    }

    // The recipe loop looks up known names only, so without these two checks a misspelt family or
    // tier would be skipped without a word.
    for (const auto& [name, f] : families) {
        bool known = false;
        for (MobType type : ArtNames::Families()) known |= ArtNames::Family(type) == name;
        if (!known) throw f.source->Error("unknown family '" + name + "'");
    }
    for (const auto& [name, t] : tiers) {
        bool known = false;
        for (MobTier tier : ArtNames::kTiers) known |= ArtNames::Tier(tier) == name;
        if (!known) throw t.source->Error("unknown tier '" + name + "'");
    }

    std::vector<SpriteRecipe> recipes;
    // Gives the missing-family error a statement to be raised from when there is no mobcanvas
    // either.
    const ArtStatement fallback{"art", 0, {"mobcanvas"}};
    // Families run in registry order with their tiers inside, so the six recipes of a family stand
    // together.
    for (MobType type : ArtNames::Families()) {
        const std::string familyName = ArtNames::Family(type);
        auto fit = families.find(familyName);
        if (fit == families.end())
            throw(canvas ? *canvas : fallback).Error("no \"family " + familyName + "\" statement");
        const Family& family = fit->second;
        const PixelMap& figure = library.GetMap(family.figure, *family.source);
        for (MobTier tierValue : ArtNames::kTiers) {
            const std::string tierName = ArtNames::Tier(tierValue);
            auto tit = tiers.find(tierName);
            if (tit == tiers.end()) throw family.source->Error("no \"tier " + tierName + "\" statement");
            const Tier& tier = tit->second;

            SpriteRecipe r;
            r.id = SpriteIds::Mob(type, tierValue);
            r.source = *tier.source;
            r.width = width;
            r.height = height;
            r.margin = margin;
            r.placeBottom = true;
            r.glow = tier.glow;
            // For family palette "slime" and tier Third this is "slime.Third"; without such a
            // palette the plain "slime" is used. Only the figure's layer is recoloured, as gear
            // brings its own palette.
            const std::string tinted = family.palette + "." + tierName;
            r.layers.push_back({family.figure, library.HasPalette(tinted) ? tinted : family.palette, 0, 0, "", 0});
            for (const auto& piece : tier.gear) {
                const PixelMap& gearMap = library.GetMap(piece.map, *tier.source);
                const auto& [anchorName, gearAnchor] = *gearMap.anchors.begin();
                auto at = figure.Anchor(anchorName);
                if (!at) continue;
                // Both placements below need the width: one stretches the piece to it, the other
                // centres the piece in it.
                if (at->w <= 0)
                    throw family.source->Error("anchor '" + anchorName + "' of figure '" + family.figure +
                                               "' needs a width");
                // A gear anchor with a width passes the figure's anchor on for stretching.
                // Otherwise the corner is computed here: a figure anchor at x 10, y 5, width 12
                // and a piece 8 wide with its anchor at y 3 give x = 10 + (12 - 8) / 2 = 12 and y
                // = 5 - 3 = 2. A piece wider than the anchor starts left of it.
                if (gearAnchor.w > 0)
                    r.layers.push_back({piece.map, piece.palette, at->x, at->y, anchorName, at->w});
                else
                    r.layers.push_back(
                        {piece.map, piece.palette, at->x + (at->w - gearMap.Width()) / 2, at->y - gearAnchor.y, "", 0});
            }
            recipes.push_back(std::move(r));
        }
    }
    return recipes;
}
