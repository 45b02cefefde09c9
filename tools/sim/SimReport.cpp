/*
 * Sums the figures of many simulated games level by level and prints their means as a text table
 * or as JSON. Add is called once for a game that has been played, and it folds that game's level
 * records into the totals. Both printers leave the totals as they are and divide only when they
 * write, so they can be called in either order, or between two games. A mean is taken over the
 * games that have a record for that level, not over all the games.
 */
#include "SimReport.h"

#include <algorithm>
#include <iomanip>

// Levels are numbered from 1 and kept at index level - 1, so a record for level 0 must never come
// in.
void SimReport::Add(const SimGame& game) {
    ++m_games;
    ++m_endings[game.GetEnding()];
    m_dealsDrawn += game.GetDealsDrawn();
    m_dealsWithoutMove += game.GetDealsWithoutMove();
    for (const SimLevel& l : game.GetLevels()) {
        // The table grows to the highest level met so far: a record for level 5 in a table of 3
        // adds empty rows 4 and 5.
        if (static_cast<size_t>(l.level) > m_levels.size())
            m_levels.resize(static_cast<size_t>(l.level));
        LevelSums& s = m_levels[static_cast<size_t>(l.level - 1)];
        ++s.games;
        s.completed += l.completed;
        s.moves += l.moves;
        s.score += l.score;
        // Two figures come from one value: with deepest cascades of 4 and 8 in two games, combo
        // gives a mean of 6.0 and deepestCombo keeps the 8.
        s.combo += l.deepestCombo;
        s.deepestCombo = std::max(s.deepestCombo, l.deepestCombo);
        s.bombs += l.bombs;
        s.superBombs += l.superBombs;
        s.charges += l.charges;
        s.chargesUsed += l.chargesUsed;
        s.vines += l.vines;
        s.tough += l.tough;
        s.penalties += l.penalties;
        s.seconds += l.seconds;
    }
    // Only the last record tells where a game stopped. A game whose last level was completed is
    // left out of this count, whatever its ending says.
    if (!game.GetLevels().empty() && !game.GetLevels().back().completed)
        ++m_lostAtLevel[game.GetLevels().back().level];
}

void SimReport::PrintText(std::ostream& out) const {
    out << m_games << " games\n";
    out << "level  games  done    moves    score  cascade(max)  bombs  super  charges  used  "
           "vines  tough  penalties  seconds\n";
    out << std::fixed << std::setprecision(1);
    for (size_t i = 0; i < m_levels.size(); ++i) {
        const LevelSums& s = m_levels[i];
        // A level without games would divide by zero; with 1 its sums, all zero, print as zeros.
        const double n = std::max(1, s.games);
        out << std::setw(5) << i + 1 << std::setw(7) << s.games << std::setw(6) << s.completed
            << std::setw(9) << s.moves / n << std::setw(9) << s.score / n << std::setw(8)
            << s.combo / n << "(" << std::setw(2) << s.deepestCombo << ")" << std::setw(7)
            << s.bombs / n << std::setw(7) << s.superBombs / n << std::setw(9) << s.charges / n
            << std::setw(6) << s.chargesUsed / n << std::setw(7) << s.vines / n << std::setw(7)
            << s.tough / n << std::setw(11) << s.penalties / n << std::setw(9) << s.seconds / n
            << "\n";
    }
    out << "endings:";
    for (const auto& [ending, count] : m_endings)
        out << " " << ending << " " << count << ";";
    out << "\nlost at level:";
    for (const auto& [level, count] : m_lostAtLevel)
        out << " " << level << ": " << count << ";";
    // The share is a percentage: 2 dealt without a move out of 400 prints 0.500. With no deals
    // drawn it prints zero instead of dividing by zero.
    out << "\ndeals " << m_dealsDrawn << ", without a move " << m_dealsWithoutMove << " ("
        << std::setprecision(3)
        << (m_dealsDrawn ? 100.0 * static_cast<double>(m_dealsWithoutMove) /
                               static_cast<double>(m_dealsDrawn)
                         : 0.0)
        << " %)\n";
}

void SimReport::PrintJson(std::ostream& out) const {
    out << "{\"games\": " << m_games << ", \"levels\": [";
    for (size_t i = 0; i < m_levels.size(); ++i) {
        const LevelSums& s = m_levels[i];
        const double n = std::max(1, s.games);
        out << (i ? ", " : "") << "{\"level\": " << i + 1 << ", \"games\": " << s.games
            << ", \"completed\": " << s.completed << ", \"moves\": " << s.moves / n
            << ", \"score\": " << s.score / n << ", \"cascade\": " << s.combo / n
            << ", \"deepestCascade\": " << s.deepestCombo << ", \"bombs\": " << s.bombs / n
            << ", \"superBombs\": " << s.superBombs / n << ", \"charges\": " << s.charges / n
            << ", \"chargesUsed\": " << s.chargesUsed / n << ", \"vines\": " << s.vines / n
            << ", \"tough\": " << s.tough / n << ", \"penalties\": " << s.penalties / n
            << ", \"seconds\": " << s.seconds / n << "}";
    }
    out << "], \"endings\": {";
    // The separator goes before each entry but the first, since JSON allows no trailing comma.
    bool first = true;
    for (const auto& [ending, count] : m_endings) {
        out << (first ? "" : ", ") << "\"" << ending << "\": " << count;
        first = false;
    }
    out << "}, \"lostAtLevel\": {";
    first = true;
    for (const auto& [level, count] : m_lostAtLevel) {
        out << (first ? "" : ", ") << "\"" << level << "\": " << count;
        first = false;
    }
    out << "}, \"deals\": " << m_dealsDrawn << ", \"dealsWithoutMove\": " << m_dealsWithoutMove
        << "}\n";
}
