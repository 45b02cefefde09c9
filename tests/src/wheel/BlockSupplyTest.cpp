// The level tables, the block supply, vines and the first-time announcements.
#include "WheelFixture.h"

#include "HelpTypes.h"
#include "LockPieChunk.h"
#include "ToughPieChunk.h"
#include "core/GameRandom.h"

#include <set>

namespace {

// Checks the level goals and what the block supply deals, by drawing blocks in bulk and counting
// them, by calling GrowVine on a prepared wheel, or by running frames. The tests write the wheel's
// level, vine counter, vine timer and seen flags directly, then read the same fields back. Drawn
// blocks never enter the grid, so a cap on Tough blocks takes effect only once a test puts some
// there.
class BlockSupply : public WheelFixture {
protected:
    // The calls are cleared last because the announcement test compares the whole list, so
    // anything recorded during setup would make it fail.
    BlockSupply() {
        SetColours(Plain());
        owner.calls.clear();
    }
    struct Draws {
        std::set<int> colours;
        int tough = 0, scheduled = 0;
    };
    // Takes n blocks from the supply (none of them is put on the wheel).
    Draws Take(int n) {
        Draws d;
        for (int i = 0; i < n; ++i) {
            const int pending = wheel->m_pendingLocks;
            PieChunk* block = wheel->CreateRefillBlock();
            d.colours.insert(block->m_colour);
            d.tough += block->m_tough;
            // A vine is scheduled by raising m_pendingLocks, not by the returned block, so the
            // rise across each draw is what gets counted.
            d.scheduled += wheel->m_pendingLocks - pending;
            delete block;
        }
        return d;
    }
};

} // namespace

TEST_F(BlockSupply, LevelGoalsComeFromTheTablesAndGrowPastTheTwelfth) {
    // Past level 12 the goal grows by 10000 a level: 28000 + 3 x 10000 = 58000 at level 15.
    const struct {
        int level, goal;
    } cases[] = {{1, 600}, {2, 800}, {12, 28000}, {13, 38000}, {15, 58000}};
    for (const auto& c : cases) {
        wheel->m_level = c.level;
        wheel->ComputeLevelTarget();
        EXPECT_EQ(wheel->GetLevelTarget(), c.goal) << c.level;
    }
    EXPECT_FLOAT_EQ(gArcadeLevels.RowFor(4).tough, 0.3f);
    EXPECT_FLOAT_EQ(gArcadeLevels.RowFor(13).goal, 14000.0f);
    EXPECT_EQ(LevelTable::Extra(13), 1);
}

TEST_F(BlockSupply, LevelOneBringsOnlyTheSevenEverydayColours) {
    // With 3000 draws a missing everyday colour is practically impossible, and the exact set also
    // rules out the rare ones.
    const Draws d = Take(3000);
    EXPECT_EQ(d.colours, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(d.tough, 0);
    EXPECT_EQ(d.scheduled, 0);
}

TEST_F(BlockSupply, LaterLevelsBringToughBlocksRareColoursAndVinesUnderTheirCaps) {
    wheel->m_level = 13; // vine and Tough chances 0.105, caps 2 and 2
    const Draws d = Take(3000);
    EXPECT_TRUE(d.colours.count(COLOUR_Orange) && d.colours.count(COLOUR_Black));
    // About 3000 x 0.105 = 315 are expected, so 100 leaves ample room for chance.
    EXPECT_GT(d.tough, 100); // the blocks are not put on the wheel, so no cap is met
    // Scheduled vines stay in m_pendingLocks between draws, so they reach their cap of 2 without
    // touching the grid.
    EXPECT_EQ(d.scheduled, 2);
    EXPECT_EQ(wheel->m_seenTough, 1);
    // With two Tough blocks on the wheel, no more come.
    Put(0, 0, new ToughPieChunk());
    Put(0, 3, new ToughPieChunk());
    EXPECT_EQ(Take(3000).tough, 0);
}

TEST_F(BlockSupply, ArcadeLevelFourDealsToughBlocksUntilOneIsOnTheWheel) {
    BWheel arcade(nullptr, &gArcadeLevels);
    arcade.StartGame(false, false, nullptr);
    arcade.m_level = 4;
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s) {
            delete arcade.m_cells[r][s];
            // Replacing every dealt block makes sure the wheel starts with no Tough block that
            // would already meet the cap.
            arcade.m_cells[r][s] = new PieChunk((r + 2 * s) % 7);
        }
    auto countTough = [&arcade](bool everyday) {
        int tough = 0;
        for (int i = 0; i < 1000; ++i) {
            PieChunk* block = arcade.CreateBlock();
            tough += block->m_tough;
            if (everyday) {
                EXPECT_LT(block->m_colour, COLOUR_Orange);
            }
            delete block;
        }
        return tough;
    };
    // 1000 draws at a chance of 0.3 give about 300; the margin of 60 is roughly four standard
    // deviations.
    EXPECT_NEAR(countTough(false), 300, 60);
    delete arcade.m_cells[2][2];
    arcade.m_cells[2][2] = new ToughPieChunk();
    EXPECT_EQ(countTough(true), 0);
}

TEST_F(BlockSupply, AVineGrowsOnlyOnOrdinaryBlocksAndIsSpentEvenWithoutOne) {
    // Every block but one is unfit for a vine.
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            Put(r, s,
                (r + s) % 2 ? static_cast<PieChunk*>(new ToughPieChunk())
                            : new PieChunk(COLOUR_Orange + (r % 2)));
    Put(4, 1, new LockPieChunk(COLOUR_Red));
    // This is the only block that can take a vine, so the outcome does not depend on a random
    // pick.
    Put(3, 3, new PieChunk(COLOUR_Blue));
    wheel->m_pendingLocks = 2;
    wheel->m_lockTimer = -1;
    wheel->GrowVine();
    auto* vine = dynamic_cast<LockPieChunk*>(wheel->m_cells[3][3]);
    ASSERT_NE(vine, nullptr);
    EXPECT_EQ(vine->m_colour, COLOUR_Blue);
    EXPECT_EQ(wheel->m_pendingLocks, 1);
    EXPECT_GE(wheel->m_lockTimer, 0.0f);
    EXPECT_LE(wheel->m_lockTimer, 20.0f);
    EXPECT_EQ(wheel->m_seenLock, 1);
    EXPECT_EQ(feedback->sounds.back().sound, SOUND_Creak);
    // No block left to take the second: it is spent all the same.
    wheel->m_lockTimer = -1;
    const size_t sounds = feedback->sounds.size();
    wheel->GrowVine();
    EXPECT_EQ(wheel->m_pendingLocks, 0);
    // The creak plays even when no block could take the vine.
    EXPECT_EQ(feedback->sounds.size(), sounds + 1);
    // The timer must have run out first.
    wheel->m_pendingLocks = 1;
    wheel->m_lockTimer = 3;
    wheel->GrowVine();
    EXPECT_EQ(wheel->m_pendingLocks, 1);
}

TEST_F(BlockSupply, FirstAppearancesAreAnnouncedOneAFrameInTheirOrder) {
    wheel->m_seenBomb = wheel->m_seenSuperBomb = wheel->m_seenLock = wheel->m_seenMagic =
        wheel->m_seenTough = 1;
    // Five announcements in six frames: the spare frame shows that none is repeated.
    for (int frame = 0; frame < 6; ++frame)
        Frame();
    const std::vector<std::string> expected = {"ShowSpecialBlockHelp 4", "ShowSpecialBlockHelp 2",
                                               "ShowSpecialBlockHelp 3", "ShowSpecialBlockHelp 0",
                                               "ShowSpecialBlockHelp 1"};
    EXPECT_EQ(owner.calls, expected);
    // A seen flag goes from 1, waiting to be announced, to 2, announced.
    EXPECT_EQ(wheel->m_seenTough, 2);
    EXPECT_EQ(wheel->m_seenSuperBomb, 2);
}
