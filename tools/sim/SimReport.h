#pragma once
// The simulator's figures over many games: per level, how many games played
// it and the means of its moves, score, cascades, special blocks, vines,
// Tough blocks and penalties; how the games ended; and how often a deal
// offered no move before it was dealt again.
#include "SimGame.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

class SimReport {
public:
    void Add(const SimGame& game);
    void PrintText(std::ostream& out) const;
    void PrintJson(std::ostream& out) const;

private:
    struct LevelSums {
        int games = 0, completed = 0;
        double moves = 0, score = 0, combo = 0, bombs = 0, superBombs = 0, charges = 0,
               chargesUsed = 0, vines = 0, tough = 0, penalties = 0, seconds = 0;
        int deepestCombo = 0;
    };
    std::vector<LevelSums> m_levels;
    std::map<std::string, int> m_endings;
    std::map<int, int> m_lostAtLevel;
    int m_games = 0;
    long m_dealsDrawn = 0, m_dealsWithoutMove = 0;
};
