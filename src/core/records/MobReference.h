#pragma once
#include <string>
#include <utility>

// A mob kind by its id, e.g. "SlimeFirst"; empty for none.
struct MobReference {
    std::string _id;

    MobReference() = default;
    explicit MobReference(std::string id) : _id(std::move(id)) {}

    bool IsEmpty() const { return _id.empty(); }

    template <class Self, class V> static void Visit(Self& self, V& v) { v("_id", self._id); }
    bool operator==(const MobReference&) const = default;
};
