#pragma once

struct AppContext;

// --screenshot: draws offscreen on SDL's dummy video driver with the software renderer; once the main
// scene is ready runs the script (if any) and --frames frames, then writes the last one as a PNG.
int RunScreenshot(const AppContext& context);
