#pragma once
// The simulator's player: it looks at the moves the wheel's own move search
// offers and picks either the one that clears the most blocks at once, or
// one at random. It plays through the wheel's scripted grab, as the help
// screens do, so every move goes through the same snap, acceptance and
// clearing as a player's drag.
#include "Move.h"

#include <cstdint>
#include <random>
#include <vector>

class BWheel;

class SimBot {
public:
    enum Style { STYLE_Best, STYLE_Random };

    SimBot(Style style, uint32_t seed) : m_style(style), m_random(seed) {}

    // The move to play, or false when the wheel offers none.
    bool Choose(BWheel& wheel, Move* chosen);
    // Grabs the move's ring or segment, turns or slides it by the move's
    // notches and lets go; true when the wheel took it.
    static bool Play(BWheel& wheel, const Move& move);

private:
    static int BlocksCleared(BWheel& wheel, const Move& move);

    Style m_style;
    std::mt19937 m_random;
};
