#pragma once
// A data folder with everything the game loads at start-up, made of small
// stand-in files (fonts from the system), for tests of the start-up.
#include "TempDir.h"

#include <set>
#include <string>

// Writes the files into dir; game paths listed in skip are left out.
void WriteGameData(const TempDir& dir, const std::set<std::string>& skip = {});
