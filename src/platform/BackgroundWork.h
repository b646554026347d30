#pragma once
#include <future>

// Where work meant for another thread runs: a thread of its own on the desktop; in a browser build
// without threads, deferred to the main loop, which runs it on the frame that first asks for it.
#ifdef __EMSCRIPTEN__
inline constexpr std::launch kBackgroundLaunch = std::launch::deferred;
#else
inline constexpr std::launch kBackgroundLaunch = std::launch::async;
#endif
