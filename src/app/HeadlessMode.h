#pragma once

struct AppContext;

// --headless: no window, a simulated clock; runs --seconds (or the script) from the moment the main
// scene is ready, then saves as on a pause and exits. Returns the exit status.
int RunHeadless(const AppContext& context);
