#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// The whole runner: reads the command line (the arguments after the program name), prepares the data
// folder and the save store, then runs the chosen mode. Returns the exit status (see ExitCode).
int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
