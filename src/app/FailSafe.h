#pragma once
// The last net under the game: whatever failure nothing else caught (a
// system error, memory that could not be had) ends it with "Program Will Now
// Close." and the reason on the standard error stream, and an exit status of
// its own, rather than an abort without a word.
#include <functional>

class FailSafe {
public:
    static constexpr int kExitStatus = 3;

    // Runs the game and returns its exit status, or kExitStatus after telling
    // a failure that escaped it.
    static int Run(const std::function<int()>& game);
};
