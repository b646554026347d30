#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// A named point of a map, with a width: where gear is pinned and how wide the part under it is.
struct MapAnchor {
    int x = 0, y = 0, w = 0;
};

// A picture drawn in text: one character a pixel, each character an entry of some palette.
class PixelMap {
public:
    std::string name;
    std::string file;
    int line = 0;                  // of the "map" header
    std::vector<std::string> rows; // top to bottom, all of one length
    std::vector<int> rowLines;     // source line of each row, for error messages
    std::map<std::string, MapAnchor> anchors;

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    char At(int x, int y) const { return rows[y][x]; }
    std::optional<MapAnchor> Anchor(const std::string& key) const;
};
