#pragma once
#include <stdexcept>
#include <string>

// Bad catalogue data. The text names the file and the entry, e.g.
// "data/mobs.json: MobSO[3] (SlimeFourth): "mobHealth" must be a number".
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
