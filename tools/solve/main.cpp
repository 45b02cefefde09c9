// zandrel-solve: the shortest solution of a built-in Puzzle Mode puzzle.
//
//     zandrel-solve [--time S] [--memory GIB] [--beam WIDTH] [--window N] INDEX
//
// A beam search from both ends finds a short solution and the shortener
// tightens it; then the exact search (ShortestSolver: two breadth-first
// searches meeting in the middle, then a depth-first dive pruned by a lower
// bound once its table is full) looks for anything shorter. It prints the
// moves in WheelMove's notation, their count and whether the count is proven
// minimal, or else the lower bound the exact search reached.
//
// Limits, measured with the defaults on the 2-core, 24 GiB machine (one core
// used; the table of wheels at most 6 GiB, counting a move to a larger one):
// - puzzles 0-13, 15, 16, 18, 20 and 22 are proven within a second each,
//   14, 17 and 19 (9 moves) within 6 s, 23 (6 x 8, 7 moves) in about 8 s;
// - 21 (6 x 6, 12 moves) fills 4 GiB with the layers up to 5 moves from
//   either end, then its dive proves that there is no solution of 11 moves:
//   18 minutes in all on a machine busy with a build (give it --time 0, or
//   the default 600 s stops it at a lower bound of 11);
// - 24 (8 x 6) cannot be proven: the layers of 4 moves from either end fill
//   the table, the dive rules out 9 to 11 moves in about 6 minutes, and the
//   round for 12 does not end within the rest of half an hour; so no solution
//   has fewer than 12 moves. Its best known solution, 22 moves, comes from the
//   beam search (widths from 10000 to 400000 all find 22, and no stretch of
//   up to 8 of its moves can be shortened).
// The time limit is wall-clock time; on a busy machine give it more.
#include "SolveOptions.h"
#include "SolveRun.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    SolveOptions options;
    std::string error;
    if (!SolveOptions::Parse(args, options, error)) {
        std::cerr << "zandrel-solve: " << error << "\n" << SolveOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << SolveOptions::Usage();
        return 0;
    }
    try {
        return SolveRun(options, std::cout, std::cerr).Run();
    } catch (const std::exception& e) {
        std::cerr << "zandrel-solve: " << e.what() << "\n";
        return 1;
    }
}
