// A script file: it either parses or names the line of its first fault.
#include "FuzzSupport.h"
#include "app/ScriptParser.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const ScriptParse parse = ParseScript(text);
    if (parse.ok()) {
        fuzz::Check(parse.errorLine == 0, "a good script names no faulty line", text);
        return 0;
    }
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    fuzz::Check(parse.errorLine >= 1 && parse.errorLine <= lines, "a fault names a line of the script", text);
    const std::string described = parse.Describe("s.txt");
    fuzz::Check(described.rfind("s.txt:" + std::to_string(parse.errorLine) + ": ", 0) == 0,
                "the runner's message starts FILE:LINE:", text);
    return 0;
}
