// A seeded game played through the mouse, move by move to rest, written as a
// transcript and compared with the golden one kept beside this file. Any
// change to the rules, the random draws or the frame order shows up here.
// Set ZANDREL_UPDATE_GOLDEN=1 to write a new golden transcript after an
// intended change, and read its difference before committing it.
#include "WheelFixture.h"

#include "core/GameRandom.h"
#include "core/ScreenManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

const char kGolden[] = ZANDREL_TEST_SOURCE_DIR "/src/golden/regression-game.txt";

struct Shift {
    bool ring;
    int line; // ring or segment
    int k;    // notches or rings outward
};

class RegressionGame : public WheelFixture {
protected:
    RegressionGame() { ReplaceWheel(); }

    // The Relaxed wheel with its own block supply (everyday colours at level 1).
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

    // The move-th choice: every fourth one a move that matches nothing, the
    // others the first matching one, starting the search at a place that
    // moves on with every move.
    Shift Choose(int move) {
        std::vector<Shift> all;
        for (int line = 0; line < 6; ++line)
            for (int k = 1; k < 6; ++k) {
                all.push_back({true, line, k});
                all.push_back({false, line, k});
            }
        const bool wantMatch = move % 4 != 3;
        for (size_t i = 0; i < all.size(); ++i) {
            const Shift& m = all[(i + static_cast<size_t>(move) * 7) % all.size()];
            if (Matches(m) == wantMatch)
                return m;
        }
        return all[0];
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

    std::string PlayGame(uint32_t seed, int moves) {
        GameRandom::Seed(seed);
        wheel->StartGame(false, false, nullptr);
        wheel->SetGameState(WHEEL_PLAYING);
        std::ostringstream out;
        out << "seed " << seed << "\nstart " << GridText() << "\n";
        for (int move = 0; move < moves; ++move) {
            const Shift m = Choose(move);
            const int movesBefore = wheel->m_moves;
            const int t = wheel->m_triples, q = wheel->m_quads, f = wheel->m_quintuplets;
            Play(m);
            const int combo = SettleAndWatchCombo();
            out << "move " << move << ": " << (m.ring ? "ring " : "segment ") << m.line << " by "
                << m.k << (wheel->m_moves > movesBefore ? " accepted" : " sprang back")
                << ", groups " << wheel->m_triples - t << "/" << wheel->m_quads - q << "/"
                << wheel->m_quintuplets - f << ", score " << wheel->m_score << ", combo " << combo
                << ", charges " << wheel->m_magicCharges << "\n  " << GridText() << "\n";
        }
        out << "grid hash " << std::hex << GridHash() << "\n";
        return out.str();
    }

    // FNV-1a over every cell's kind and colour.
    uint32_t GridHash() const {
        uint32_t h = 2166136261u;
        for (int r = 0; r < 6; ++r)
            for (int s = 0; s < 6; ++s) {
                const PieChunk* b = wheel->m_cells[r][s];
                const int value = b ? b->m_colour + 16 * (b->m_overlayTexture != nullptr) : 255;
                h = (h ^ static_cast<uint32_t>(value)) * 16777619u;
            }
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
    const std::string first = PlayGame(2026, 24);
    if (const char* update = std::getenv("ZANDREL_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(kGolden) << first;
        GTEST_SKIP() << "wrote " << kGolden;
    }
    EXPECT_EQ(first, ReadFile(kGolden)) << "the game played differently; the new transcript:\n"
                                        << first;
    ReplaceWheel();
    EXPECT_EQ(PlayGame(2026, 24), first);
}
