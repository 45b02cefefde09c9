#pragma once
// Where the game's paths point on this machine. The game spells its data
// paths as ".\data\sound\pop1.wav"; ".\data" is the data folder beside the
// executable (so the game runs from any working directory), other paths are
// relative to the working directory, and backslashes become the host's
// separators.
#include <string>

class DataFolder {
public:
    // The data folder in use: "data" beside the executable unless set.
    static const std::string& Get();
    // Points ".\data" somewhere else (tests and tools); empty restores the
    // default.
    static void Set(const std::string& folder);

    // The host path of a game path.
    static std::string ToHostPath(const std::string& gamePath);
    // The name an archive entry has for a game path: everything after the
    // first ".\data", or the whole path when it has none.
    static std::string ToEntryName(const std::string& gamePath);
};
