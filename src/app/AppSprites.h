#pragma once

class SdlBackend;

// Builds every sprite of the game from the text art in the source tree's data/art and hands them to
// the window backend before the first frame is drawn. Throws ArtError naming the file and line of
// broken art.
void RegisterSprites(SdlBackend& backend);
