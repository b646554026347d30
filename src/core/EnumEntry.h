#pragma once
#include <string_view>

// One declared member of an enumeration: its value and its name (also used as text, e.g. in mob ids).
// Display names are the text tables', never kept here.
template <class E> struct EnumEntry {
    E value;
    std::string_view name;
};
