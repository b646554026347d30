#pragma once
#include "core/CustomKeyValuePair.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A keyed table authored as a list of pairs. Callers that need one entry search `dictionary` for the first
// matching key; ReturnOrdinaryDictionary builds a hash map and refuses repeated keys.
template <class K, class V> struct CustomDictionary {
    std::vector<CustomKeyValuePair<K, V>> dictionary;

    // Throws DuplicateKeyError when a key occurs twice.
    std::unordered_map<K, V> ReturnOrdinaryDictionary() const
    {
        std::unordered_map<K, V> map;
        map.reserve(dictionary.size());
        for (const auto& pair : dictionary)
            if (!map.emplace(pair.key, pair.value).second)
                throw DuplicateKeyError("An item with the same key has already been added");
        return map;
    }

    // The first pair with the key, or nullptr.
    const V* Find(const K& key) const
    {
        for (const auto& pair : dictionary)
            if (pair.key == key) return &pair.value;
        return nullptr;
    }

    bool operator==(const CustomDictionary&) const = default;
};
