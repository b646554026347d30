#pragma once

struct AppContext;

// The default: the game in a window until it is closed, then the pause save.
int RunWindowed(const AppContext& context);
