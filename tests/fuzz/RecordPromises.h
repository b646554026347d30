#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A record the game holds after repair: every number in its text is finite and none is negative (a fresh
// record holds none, and a wallet or a count below zero is a loss the player did not make).
void CheckRepairedText(const std::string& written, std::string_view input);

// The first value of `input` (a JSON text) that `written` holds differently, as "path: was -> is"; empty when
// every value of the input that the record has kept its value (keys the record does not have are skipped,
// as the reader does; so are the `skipped` subtrees, which the load rebuilds on purpose). Empty as well when
// the input is not a JSON object.
std::string FirstChangedValue(std::string_view input, const std::string& written,
                              const std::vector<std::string>& skipped);

// The stored level of a text, when it has a readable one.
int StoredLevel(std::string_view text);

} // namespace fuzz
