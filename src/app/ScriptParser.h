#pragma once
#include "app/ScriptCommand.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    int errorLine = 0; // line of the first fault; 0 when the file itself could not be read
    std::string error; // empty when the whole script was good
    bool ok() const { return error.empty(); }
    // "FILE:LINE: message", as the runner reports it.
    std::string Describe(const std::string& fileName) const;
};

// Pure: one command a line ("wait S", "click NAME", "drag CELL CELL", "pause", "resume", "dump",
// "targets", "text NAME", "clock +S" / "clock -S", "kill");
// blank lines and everything from a "#" that starts a word are ignored. Stops at the first fault.
ScriptParse ParseScript(std::string_view text);

// Reads and parses a script file; a file that is missing or unreadable is a fault too.
ScriptParse LoadScript(const std::filesystem::path& path);
