// zandrel-sim: plays seeded games of Relaxed or Arcade Mode on the game's own
// wheel, with no window, pictures or sound, and prints per level the moves,
// score, cascades, special blocks, vines, Tough blocks and penalties, how the
// games ended, and how often a deal offered no move. The designer's
// balancing tool, and a long soak of the rules.
//
//   zandrel-sim [--arcade] [--games N] [--levels N] [--seed S] [--bot best|random]
//               [--think SECONDS] [--json]
#include "SimGame.h"
#include "SimReport.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

struct Options {
    SimSettings settings;
    int games = 100;
    uint32_t seed = 1;
    bool json = false;
};

int Usage(std::ostream& out, int status) {
    out << "usage: zandrel-sim [--arcade] [--games N] [--levels N] [--seed S]\n"
           "                   [--bot best|random] [--think SECONDS] [--json]\n"
           "Plays N seeded games (seeds S, S+1, ...) of Relaxed Mode (Arcade with\n"
           "--arcade) up to the given level, with a bot that takes the move clearing\n"
           "the most blocks (best) or any offered move (random), waiting SECONDS of\n"
           "play time before each move, and prints the figures per level.\n";
    return status;
}

bool Parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--arcade")
            o->settings.arcade = true;
        else if (a == "--json")
            o->json = true;
        else if (a == "--games" && hasValue)
            o->games = std::atoi(argv[++i]);
        else if (a == "--levels" && hasValue)
            o->settings.levels = std::atoi(argv[++i]);
        else if (a == "--seed" && hasValue)
            o->seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--think" && hasValue)
            o->settings.thinkSeconds = std::strtof(argv[++i], nullptr);
        else if (a == "--bot" && hasValue) {
            const std::string bot = argv[++i];
            if (bot != "best" && bot != "random")
                return false;
            o->settings.style = bot == "best" ? SimBot::STYLE_Best : SimBot::STYLE_Random;
        } else
            return false;
    }
    return o->games > 0 && o->settings.levels > 0 && o->settings.thinkSeconds >= 0.0f;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0)
            return Usage(std::cout, 0);
    Options options;
    if (!Parse(argc, argv, &options))
        return Usage(std::cerr, 2);
    SimReport report;
    for (int g = 0; g < options.games; ++g) {
        SimGame game(options.settings, options.seed + static_cast<uint32_t>(g));
        game.Play();
        report.Add(game);
    }
    if (options.json)
        report.PrintJson(std::cout);
    else
        report.PrintText(std::cout);
    return 0;
}
