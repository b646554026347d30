#pragma once
#include <functional>
#include <optional>
#include <string>

// What the runner's "dump" command prints: the player record as JSON text. The record belongs to the
// game, so the game installs the provider once its record exists; the runner knows nothing of its type.
class RecordDump {
public:
    using Provider = std::function<std::string()>;

    // Replaces any earlier provider.
    static void SetProvider(Provider provider);
    static void Clear();
    static bool HasProvider();
    // The provider's text with line breaks folded into spaces, so it is always one line; nullopt when
    // no provider is installed.
    static std::optional<std::string> Dump();
};
