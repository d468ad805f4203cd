#pragma once

// The real game started as SDL_main starts it, for the tests that need its window and media.

#include <filesystem>

#include "functions.h"

// Starts SDL and loads the real media and font from the source folder, where the game finds
// media/, then goes back to the folder the test ran in. True when both succeed.
inline bool startFromTheSourceFolder() {
    const std::filesystem::path startDir = std::filesystem::current_path();
    std::filesystem::current_path(QUORVANE_SOURCE_DIR);
    const bool started = init() && loadFiles();
    std::filesystem::current_path(startDir);
    return started;
}
