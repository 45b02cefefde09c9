#pragma once
// Points the game's file loading at a data folder for as long as it lives,
// and back at the default after.
#include "media/DataFolder.h"

#include <string>

class ScopedDataFolder {
public:
    explicit ScopedDataFolder(const std::string& folder) { DataFolder::Set(folder); }
    ~ScopedDataFolder() { DataFolder::Set(""); }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;
};
