/*
 * Reads the arguments from left to right into a CommandLine, and gives nothing as soon as one is
 * not understood. An option that is repeated keeps its last value, so --windowed --fullscreen ends
 * as full screen.
 */
#include "CommandLine.h"

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        // A value may follow as the next argument or after an equals sign, but may not be empty: a
        // lone --data and --data= both fall through to the refusal. The next argument is taken as
        // it is, so --data --help names a folder called --help.
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            line.help = true;
        else if (arg == "--version")
            line.version = true;
        else if (arg == "--windowed")
            line.fullscreen = false;
        else if (arg == "--fullscreen")
            line.fullscreen = true;
        else if (arg == "--data" && i + 1 < argc && argv[i + 1][0] != '\0')
            line.dataFolder = argv[++i];
        else if (arg.rfind("--data=", 0) == 0 && arg.size() > 7)
            line.dataFolder = arg.substr(7);
        else if (arg == "--frame-log" && i + 1 < argc && argv[i + 1][0] != '\0')
            line.frameLog = argv[++i];
        else if (arg.rfind("--frame-log=", 0) == 0 && arg.size() > 12)
            line.frameLog = arg.substr(12);
        else
            return std::nullopt;
    }
    return line;
}

const char* CommandLine::Usage() {
    return "Usage: zandrel [OPTION]...\n"
           "A casual puzzle game on a wheel of coloured blocks.\n"
           "\n"
           "  --windowed     play in a window\n"
           "  --fullscreen   play on the whole screen\n"
           "  --data DIR     read the game's data from DIR\n"
           "  --frame-log FILE\n"
           "                 write each frame's time and CPU time to FILE\n"
           "  --help         show this help and quit\n"
           "  --version      show the version and quit\n"
           "\n"
           "Without --windowed or --fullscreen the game opens as it was last left.\n";
}
