#pragma once
#include <filesystem>

// The game's data folder in the source tree, which the test program's build names.
inline std::filesystem::path TestAssets()
{
    return BLOCKMERGE_TEST_ASSETS;
}
