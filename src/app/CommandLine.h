#pragma once
// The game's command line: --help, --version, --windowed, --fullscreen,
// --data DIR and --frame-log FILE. Anything else is a mistake the game
// reports with its usage.
#include <optional>
#include <string>

class CommandLine {
public:
    // Nothing when the arguments are not understood.
    static std::optional<CommandLine> Parse(int argc, char** argv);
    static const char* Usage();

    bool help = false;
    bool version = false;
    // The window mode asked for, over the options file's choice.
    std::optional<bool> fullscreen;
    // Where the game's data is, instead of looking for it.
    std::string dataFolder;
    // Where to record every frame's time and CPU, if anywhere.
    std::string frameLog;
};
