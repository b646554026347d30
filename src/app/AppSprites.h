#pragma once
#include <filesystem>

class SdlBackend;

// Builds every sprite of the game from the text art in the game's data folder (art/) and hands them to
// the window backend before the first frame is drawn. Throws ArtError naming the file and line of
// broken art.
void RegisterSprites(SdlBackend& backend, const std::filesystem::path& assets);
