#pragma once
#include <utility>

// One entry of a CustomDictionary; kept as a plain pair so keyed tables can be authored as lists.
template <class K, class V> struct CustomKeyValuePair {
    K key{};
    V value{};

    CustomKeyValuePair() = default;
    CustomKeyValuePair(K k, V v) : key(std::move(k)), value(std::move(v)) {}
    bool operator==(const CustomKeyValuePair&) const = default;
};
