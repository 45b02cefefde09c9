// A seeded game played through the mouse, move by move to rest, level after
// level, written as a transcript and compared with the golden one kept
// beside this file. Any change to the rules, the rules' random draws or the
// frame order shows up here; what is drawn never does (the game is played
// once drawn and once headless, and the two must agree).
// Set ZANDREL_UPDATE_GOLDEN=1 to write a new golden transcript after an
// intended change, and read its difference before committing it.
#include "DrawnWheelFixture.h"

#include "BombPieChunk.h"
#include "SuperBombPieChunk.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

const char kGolden[] = ZANDREL_TEST_SOURCE_DIR "/src/wheel/drawn/golden/regression-game.txt";
constexpr uint32_t kSeed = 2026;
constexpr int kLevels = 3;
constexpr int kMaxMoves = 200;

struct Shift {
    bool ring;
    int line; // ring or segment
    int k;    // notches or rings outward
};

class RegressionGame : public DrawnWheelFixture {
protected:
    // Drawn, so that the game can be played once drawn and once not.
    RegressionGame() : DrawnWheelFixture(1000, 1000) { ReplaceWheel(); }

    // The Relaxed wheel with its own block supply.
    void ReplaceWheel() { InstallWheel(new TestWheel(&owner)); }

    // Whether the shift would make a match, tried on a copy of the grid.
    bool Matches(const Shift& m) {
        std::memcpy(wheel->m_scratch, wheel->m_cells, sizeof wheel->m_scratch);
        if (m.ring)
            Wheel::RingShift(m.k, m.line, 6, wheel->m_scratch);
        else
            Wheel::SegmentShift(false, m.k, m.line, 6, 6, wheel->m_scratch);
        return !wheel->FindMatchGroups(wheel->m_scratch, 6, 6, 3).empty();
    }

    // Whether a vine holds the line (such a move is refused, not sprung back).
    bool Held(const Shift& m) const {
        for (int i = 0; i < 6; ++i) {
            const PieChunk* b = m.ring ? wheel->m_cells[m.line][i] : wheel->m_cells[i][m.line];
            if (b != nullptr && b->m_locked)
                return true;
        }
        return false;
    }

    // The move-th choice: every fourth one a free move that matches nothing,
    // the others the first matching one, starting the search at a place that
    // moves on with every move. False when there is no such move.
    bool Choose(int move, bool wantMatch, Shift* chosen) {
        std::vector<Shift> all;
        for (int line = 0; line < 6; ++line)
            for (int k = 1; k < 6; ++k) {
                all.push_back({true, line, k});
                all.push_back({false, line, k});
            }
        for (size_t i = 0; i < all.size(); ++i) {
            const Shift& m = all[(i + static_cast<size_t>(move) * 7) % all.size()];
            if (!Held(m) && Matches(m) == wantMatch) {
                *chosen = m;
                return true;
            }
        }
        return false;
    }

    void Play(const Shift& m) {
        if (m.ring)
            DragAround(m.line, 0, -60.0f * static_cast<float>(m.k), 6 * m.k);
        else
            DragAlong(0, m.line, 0.06f * static_cast<float>(m.k), 4 * m.k);
    }

    // Plays to rest, noting the deepest cascade seen on the way.
    int SettleAndWatchCombo() {
        int deepest = wheel->m_combo;
        for (int frame = 0; frame < 3000; ++frame) {
            if (wheel->m_dragState == DRAG_IDLE && wheel->IsAtRest() && wheel->GetPending().empty())
                break;
            Frame();
            deepest = std::max(deepest, wheel->m_combo);
        }
        return deepest;
    }

    // A finished level is told to the owner; the next one starts at once.
    bool NextLevelIfDone() {
        const auto done = std::find(owner.calls.begin(), owner.calls.end(), "OnLevelComplete");
        if (done == owner.calls.end())
            return false;
        owner.calls.clear();
        wheel->AdvanceLevel();
        wheel->StartNextLevel();
        return true;
    }

    std::string PlayGame(bool drawn) {
        app->GetScreenManager()->SetDrawing(drawn);
        GameRandom::Seed(kSeed);
        wheel->StartGame(false, false, nullptr);
        wheel->SetGameState(WHEEL_PLAYING);
        owner.calls.clear();
        std::ostringstream out;
        out << "seed " << kSeed << "\nstart " << KindText() << "\n";
        int levelsDone = 0;
        for (int move = 0; move < kMaxMoves && levelsDone < kLevels; ++move) {
            const bool wantMatch = move % 4 != 3;
            Shift m;
            if (!Choose(move, wantMatch, &m)) {
                out << "move " << move << ": no " << (wantMatch ? "matching" : "free")
                    << " move left\n";
                break;
            }
            const int movesBefore = wheel->m_moves;
            const int t = wheel->m_triples, q = wheel->m_quads, f = wheel->m_quintuplets;
            Play(m);
            const int combo = SettleAndWatchCombo();
            const bool accepted = wheel->m_moves > movesBefore;
            EXPECT_EQ(accepted, wantMatch) << "move " << move;
            out << "move " << move << ": " << (m.ring ? "ring " : "segment ") << m.line << " by "
                << m.k << (accepted ? " accepted" : " sprang back") << ", groups "
                << wheel->m_triples - t << "/" << wheel->m_quads - q << "/"
                << wheel->m_quintuplets - f << ", score " << wheel->m_score << ", combo " << combo
                << ", charges " << wheel->m_magicCharges << "\n  " << KindText() << "\n";
            if (NextLevelIfDone()) {
                ++levelsDone;
                out << "level " << levelsDone << " done at score " << wheel->m_score << "\n";
            }
        }
        EXPECT_EQ(levelsDone, kLevels) << out.str();
        out << "grid hash " << std::hex << GridHash() << "\n";
        app->GetScreenManager()->SetDrawing(true);
        return out.str();
    }

    // What a cell holds: its colour, and whether it is a Bomb, a Super Bomb,
    // a vine or a Tough block with its wear (hit points left).
    int KindOf(int r, int s) const {
        const PieChunk* b = wheel->m_cells[r][s];
        if (b == nullptr)
            return 255;
        int kind = 0;
        if (dynamic_cast<const SuperBombPieChunk*>(b) != nullptr)
            kind = 2;
        else if (dynamic_cast<const BombPieChunk*>(b) != nullptr)
            kind = 1;
        else if (b->m_locked)
            kind = 3;
        else if (b->m_tough)
            kind = 4 + b->m_hitPoints;
        return b->m_colour + 16 * kind;
    }

    // Ring by ring: a colour digit per cell, followed by B (Bomb), S (Super
    // Bomb), V (vine) or T and the hits left (Tough).
    std::string KindText() const {
        std::string text;
        for (int r = 0; r < 6; ++r) {
            for (int s = 0; s < 6; ++s) {
                const int value = KindOf(r, s);
                if (value == 255) {
                    text += '.';
                    continue;
                }
                const int kind = value / 16;
                text += kind >= 4 ? 'T' : static_cast<char>('0' + value % 16);
                if (kind == 1 || kind == 2 || kind == 3)
                    text += "BSV"[kind - 1];
                else if (kind >= 4)
                    text += static_cast<char>('0' + kind - 4);
            }
            text += r < 5 ? " " : "";
        }
        return text;
    }

    // FNV-1a over every cell's kind and colour.
    uint32_t GridHash() const {
        uint32_t h = 2166136261u;
        for (int r = 0; r < 6; ++r)
            for (int s = 0; s < 6; ++s)
                h = (h ^ static_cast<uint32_t>(KindOf(r, s))) * 16777619u;
        return h;
    }
};

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST_F(RegressionGame, MatchesTheGoldenTranscriptAndRepeatsItself) {
    const std::string first = PlayGame(true);
    if (const char* update = std::getenv("ZANDREL_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(kGolden) << first;
        GTEST_SKIP() << "wrote " << kGolden;
    }
    EXPECT_EQ(first, ReadFile(kGolden)) << "the game played differently; the new transcript:\n"
                                        << first;
    ReplaceWheel();
    EXPECT_EQ(PlayGame(true), first);
}

// The same seeded game with every frame drawn and with nothing drawn at all:
// cosmetic effects draw from their own random stream, so the rules play the
// same game to the same last cell.
TEST_F(RegressionGame, PlaysTheSameWhetherDrawnOrNot) {
    const std::string drawn = PlayGame(true);
    ReplaceWheel();
    EXPECT_EQ(PlayGame(false), drawn);
}
