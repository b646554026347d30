#pragma once
#include "core/records/Currency.h"
#include "core/records/Inventory.h"
#include "core/records/MiningCurrency.h"
#include "core/records/Settings.h"
#include "core/records/UserProgress.h"
#include "core/records/VersionConfig.h"

#include <string>

// The player record: everything kept between runs. A default-constructed User is a fresh record.
// Every record type lists its saved members once, in saved order, in a static Visit(self, visitor);
// UserJson writes and reads through it.
struct User {
    std::string userName = "Guest";
    // Always empty; kept so the saved text keeps its shape.
    std::string authCode;
    ::Currency currency;
    ::MiningCurrency miningCurrency;
    ::UserProgress userProgress;
    ::Inventory inventory;
    ::VersionConfig VersionConfig;
    ::Settings Settings;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("userName", self.userName);
        v("authCode", self.authCode);
        v("currency", self.currency);
        v("miningCurrency", self.miningCurrency);
        v("userProgress", self.userProgress);
        v("inventory", self.inventory);
        v("VersionConfig", self.VersionConfig);
        v("Settings", self.Settings);
    }
    bool operator==(const User&) const = default;
};
