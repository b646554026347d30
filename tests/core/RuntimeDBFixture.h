#pragma once
#include "core/FixedLocalTime.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

// A game with a record holder in it and the holder's static state reset around each test.
class RuntimeDBFixture : public ::testing::Test {
protected:
    RuntimeDBFixture() { ScopedStatics::ResetAll(); }
    ~RuntimeDBFixture() override { ScopedStatics::ResetAll(); }

    RuntimeDB& CreateHolder() { return GameObject::Create("RuntimeDB").AddComponent<RuntimeDB>(); }
    std::string Stored(const std::string& key = RuntimeDB::kUserKey)
    {
        return game.prefs().GetString(key).value_or("");
    }

    FixedLocalTime clock;
    TestGame game;
};
