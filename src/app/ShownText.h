#pragma once
#include <string>

class Engine;

// What the runner's "text NAME" command prints: the string a label shows, without its size mark-up,
// line breaks written as \n so that it stays one line. NAME is a label, or an object with exactly one
// shown label inside it (a button's caption). Of several objects with that name the first shown one is
// read (a same-named label in a closed panel is not), and the log says which.
class ShownText {
public:
    struct Result {
        std::string text;
        std::string error; // empty when found
        bool ok() const { return error.empty(); }
    };

    static Result Of(const Engine& engine, const std::string& name);
};
