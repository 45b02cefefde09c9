#pragma once
// The level tables of Relaxed and Arcade Mode: per level the goal, the
// arcade drain and the chances and caps of vines, Tough blocks and the rare
// colours. Levels past the twelfth grow by the increment row.
struct LevelRow {
    float goal;
    float drain;
    float vine;
    int vineCap;
    float tough;
    int toughCap;
    float orange;
    int orangeCap;
    float black;
    int blackCap;
};

struct LevelTable {
    static constexpr int kRows = 12;
    LevelRow rows[kRows];
    LevelRow increment;

    // The row of a level (1 and up): the last row for levels past it.
    const LevelRow& RowFor(int level) const;
    // Levels past the table: how many increments are added.
    static int Extra(int level);
};

extern const LevelTable gRelaxedLevels;
extern const LevelTable gArcadeLevels;
