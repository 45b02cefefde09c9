#pragma once
// zandrel-solve's command line.
#include <string>
#include <vector>

struct SolveOptions {
    int index = -1;         // the built-in puzzle
    double seconds = 600.0; // for the exact search, 0: no limit
    double gib = 6.0;       // for the exact search's table of wheels
    int beamWidth = 20000;  // 0: no heuristic search first
    int window = 6;         // stretches the shortener looks at, 0: none
    bool quiet = false;     // no progress lines
    bool help = false;

    // False, with a message in error, on anything it cannot read.
    static bool Parse(const std::vector<std::string>& args, SolveOptions& out, std::string& error);
    static const char* Usage();
};
