/*
 * Passes the command line, less the program name, to RunApp and returns its exit code.
 */
#include "app/App.h"
#include "platform/Log.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    EngineLog::SetEchoToStderr(true);
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunApp(args, std::cout, std::cerr);
}
