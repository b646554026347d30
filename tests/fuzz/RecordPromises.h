#pragma once
#include <string>
#include <string_view>

namespace fuzz {

// A record the game holds after repair: every number in its text is finite and none is negative (a fresh
// record holds none, and a wallet or a count below zero is a loss the player did not make).
void CheckRepairedText(const std::string& written, std::string_view input);

// The stored level of a text, when it has a readable one.
int StoredLevel(std::string_view text);

} // namespace fuzz
