#pragma once
#include <string>

// The version the record was first made with; a loaded record keeps its own text.
struct VersionConfig {
    std::string version = "1.0.40";

    template <class Self, class V> static void Visit(Self& self, V& v) { v("version", self.version); }
    bool operator==(const VersionConfig&) const = default;
};
