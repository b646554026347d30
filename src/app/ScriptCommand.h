#pragma once
#include <string>

// One line of a runner script.
struct ScriptCommand {
    enum class Kind { Wait, Click, Drag, Pause, Resume, Dump, Targets, Text, Clock, Kill };
    Kind kind = Kind::Wait;
    int line = 0;        // 1-based line in the script file
    double seconds = 0;  // wait (>= 0); clock (signed: how far the device clock moves)
    std::string target;  // click and text, and the source of a drag
    std::string target2; // where a drag ends
    bool operator==(const ScriptCommand&) const = default;
};
