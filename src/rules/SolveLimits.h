#pragma once
// What a shortest-solution search may spend, and where it reports progress.
#include <cstddef>
#include <functional>
#include <string>

struct SolveLimits {
    double seconds = 0.0;                             // 0: no time limit
    std::size_t bytes = std::size_t{6} << 30;         // for the table of wheels
    int maxLength = 60;                               // look no further than this
    std::function<void(const std::string&)> progress; // may be empty
};
