/*
 * Reads the room statements of the art files into one look for each room. Load fills a library
 * from the "art" directory and hands it to Read, which parses and checks. A map that is returned
 * has an entry for every room in the registry, since a missing, repeated or incomplete one throws.
 */
#include "scenes/art/RoomLooks.h"

#include "core/registry/RoomRegistry.h"

namespace {

// Reads words[1] unchecked, so the caller must first make sure there are two words. The names
// gathered along the way serve only the error text.
RoomType ParseRoom(const ArtStatement& st)
{
    std::string names;
    for (const RoomRow& room : RoomRegistry::Rows()) {
        if (st.words[1] == room.name) return room.value;
        names += (names.empty() ? "" : ", ") + room.name;
    }
    throw st.Error("unknown room '" + st.words[1] + "' (" + names + ")");
}

Rgba Colour(const ArtStatement& st, const std::string& text)
{
    auto c = Rgba::Parse(text);
    if (!c) throw st.Error("bad colour '" + text + "'");
    return *c;
}

} // namespace

std::map<RoomType, RoomLook> RoomLooks::Read(const ArtLibrary& library)
{
    std::map<RoomType, RoomLook> looks;
    for (const auto& st : library.Statements()) {
        if (!Handles(st.Keyword())) continue;
        if (st.words.size() < 2) throw st.Error("expected \"room NAME sky=TOP,BOTTOM ground=ID fill=ID [back=ID]\"");
        RoomLook look;
        look.room = ParseRoom(st);
        if (looks.count(look.room)) throw st.Error("room '" + st.words[1] + "' given twice");
        for (size_t i = 2; i < st.words.size(); ++i) {
            const std::string& w = st.words[i];
            const size_t eq = w.find('=');
            // Without "=" the whole word becomes the key and the value is empty, so a bare
            // "ground" is caught by the check for missing parts below.
            const std::string key = w.substr(0, eq), value = eq == std::string::npos ? "" : w.substr(eq + 1);
            if (key == "sky") {
                const size_t comma = value.find(',');
                if (comma == std::string::npos) throw st.Error("sky needs two colours: sky=TOP,BOTTOM");
                look.skyTop = Colour(st, value.substr(0, comma));
                look.skyBottom = Colour(st, value.substr(comma + 1));
            } else if (key == "ground") {
                look.ground = value;
            } else if (key == "fill") {
                look.fill = value;
            } else if (key == "back") {
                look.back = value;
            } else {
                throw st.Error("unknown option '" + key + "'");
            }
        }
        // A top colour with zero alpha counts as no sky, so a fully transparent one is refused
        // too. back= may be left out.
        if (look.skyTop.a == 0 || look.ground.empty() || look.fill.empty())
            throw st.Error("room '" + st.words[1] + "' needs sky=, ground= and fill=");
        looks[look.room] = look;
    }
    for (const RoomRow& room : RoomRegistry::Rows())
        if (!looks.count(room.value)) throw ArtError("art files", 0, "no \"room " + room.name + "\" statement");
    return looks;
}

std::map<RoomType, RoomLook> RoomLooks::Load(const std::filesystem::path& dataDir)
{
    // The library can go at the end of the call, as the looks hold their own strings and colours.
    ArtLibrary library;
    library.LoadDirectory(dataDir / "art");
    return Read(library);
}
