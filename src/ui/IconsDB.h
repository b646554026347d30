#pragma once
#include "core/CustomDictionary.h"

#include <string>

// Pictures by text id (sprite ids), for lists that name their icons in data.
class IconsDB {
public:
    CustomDictionary<std::string, std::string> IconsID;

    // The picture of the first pair with that id; empty when there is none.
    std::string GetIconByID(const std::string& id) const
    {
        const std::string* icon = IconsID.Find(id);
        return icon ? *icon : std::string();
    }
};
