#pragma once

struct AppContext;

// --export and --import: the saved game to and from a file, without starting the game.
int RunExport(const AppContext& context);
int RunImport(const AppContext& context);
