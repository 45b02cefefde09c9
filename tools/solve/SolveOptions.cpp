/*
 * Turns the command line into a SolveOptions, or into a message saying what was wrong. The
 * arguments are read from left to right; an option that takes a number also consumes the argument
 * after it, and a bare number is taken as the puzzle index. The result is built in a local copy
 * and handed out at the end, so a failed parse leaves the caller's options untouched.
 */
#include "SolveOptions.h"

#include <cstdlib>

namespace {

// The whole text must be a number: "12x" stops at the x and is refused. Empty text needs its own
// test, because strtod then leaves end at the terminator as if all had been read. NaN fails the
// range comparisons. The value is written even when the result is false.
bool ReadNumber(const std::string& text, double low, double high, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end != nullptr && *end == '\0' && value >= low && value <= high;
}

// Reads the value after an option into value; false with a message if bad.
bool ReadValue(const std::vector<std::string>& args, std::size_t& i, double low, double high,
               double& value, std::string& error) {
    if (i + 1 >= args.size() || !ReadNumber(args[i + 1], low, high, value)) {
        error = args[i] + " needs a number from " + std::to_string(static_cast<long>(low)) +
                " to " + std::to_string(static_cast<long>(high));
        return false;
    }
    // Skips the value, so that the caller's loop does not read it again as an index. On failure i
    // still points at the option, which the message names.
    ++i;
    return true;
}

} // namespace

bool SolveOptions::Parse(const std::vector<std::string>& args, SolveOptions& out,
                         std::string& error) {
    SolveOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        double value = 0.0;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--time" || arg == "--memory" || arg == "--beam" || arg == "--window") {
            // The upper limit of 1e7 also keeps the beam width within an int. Fractions are cut
            // off there and for the window: 6.9 gives 6.
            const double high = arg == "--memory" ? 64 : arg == "--window" ? 12 : 1e7;
            if (!ReadValue(args, i, 0, high, value, error))
                return false;
            if (arg == "--time")
                options.seconds = value;
            else if (arg == "--memory")
                options.gib = value;
            else if (arg == "--beam")
                options.beamWidth = static_cast<int>(value);
            else
                options.window = static_cast<int>(value);
        } else if (options.index < 0 && ReadNumber(arg, 0, 1000, value) &&
                   value == static_cast<int>(value)) {
            // A second number, or one such as 3.5, does not get here and is reported as
            // unexpected. Whether the puzzle exists is checked later, in SolveRun::Run.
            options.index = static_cast<int>(value);
        } else {
            error = "unexpected argument: " + arg;
            return false;
        }
    }
    // A call for help needs no index.
    if (options.index < 0 && !options.help) {
        error = "which puzzle? give its index";
        return false;
    }
    out = options;
    return true;
}

const char* SolveOptions::Usage() {
    return "usage: zandrel-solve [options] INDEX\n"
           "Finds a shortest solution of the built-in puzzle INDEX (0 to 24) and says\n"
           "whether it is proven minimal.\n"
           "  --time SECONDS   time for the exact search (default 600, 0: no limit)\n"
           "  --memory GIB     memory for its table of wheels (default 6)\n"
           "  --beam WIDTH     first look for a short solution with a beam search of\n"
           "                   this width from both ends (default 20000, 0: none)\n"
           "  --window MOVES   then shorten every stretch of up to this many of its\n"
           "                   moves exactly (default 6, 0: none)\n"
           "  --quiet          no progress lines on standard error\n"
           "  --help           this text\n"
           "Moves are written r<ring>+<notches> and s<segment>+<rings> (see\n"
           "src/rules/WheelMove.h).\n";
}
