// The group search and its match rules.
#include "WheelFixture.h"

#include "ToughPieChunk.h"

namespace {

class Matching : public WheelFixture {
protected:
    // Every test starts from the plain grid, which holds no group of its own, so whatever Find
    // returns comes from the blocks put in afterwards.
    Matching() { SetColours(Plain()); }
    MatchGroupList Find() { return wheel->FindMatchGroups(wheel->m_cells, 6, 6, 3); }
    void Paint(std::initializer_list<std::pair<int, int>> cells, int colour = COLOUR_Black) {
        for (auto [r, s] : cells)
            Put(r, s, new PieChunk(colour));
    }
};

} // namespace

TEST_F(Matching, APlainGridHasNoGroups) {
    EXPECT_TRUE(Find().empty());
}

TEST_F(Matching, AnLOfFiveIsOneGroupOfFive) {
    // Segments 1 to 3 of ring 1 and rings 1 to 3 of segment 3 share the corner cell (1, 3), so the
    // two lines make 3 + 3 - 1 = 5 cells, with the corner counted once.
    Paint({{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}});
    const MatchGroupList groups = Find();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].count, 5);
    EXPECT_EQ(groups[0].m_colour, COLOUR_Black);
}

TEST_F(Matching, LinesCountButSquaresAndCornersDoNot) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        int expected; // cells in the one group, 0 for none
    } cases[] = {
        {"a 2 x 2 square", {{2, 2}, {2, 3}, {3, 2}, {3, 3}}, 0},
        {"a bent three", {{2, 2}, {2, 3}, {3, 3}}, 0},
        {"three along a segment", {{0, 4}, {1, 4}, {2, 4}}, 3},
        {"three across the seam", {{4, 5}, {4, 0}, {4, 1}}, 3},
        {"a line of four with a spur", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {4, 1}}, 4},
        {"a whole ring", {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}, 6},
    };
    for (const auto& c : cases) {
        // Lay the plain grid again, or the blacks of the last case would join this one's. In the
        // spur case (4, 1) touches the line in ring 5 but lies in no line of three itself, so 4 is
        // expected, not 5.
        SetColours(Plain());
        for (auto [r, s] : c.cells)
            Put(r, s, new PieChunk(COLOUR_Black));
        const MatchGroupList groups = Find();
        if (c.expected == 0) {
            EXPECT_TRUE(groups.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(groups.size(), 1u) << c.name;
        EXPECT_EQ(groups[0].count, c.expected) << c.name;
    }
}

TEST_F(Matching, AFallingMiddleBlockKeepsALineFromMatchingUntilItLands) {
    Paint({{1, 2}, {2, 2}, {3, 2}});
    // Any offset above zero means still falling; the colours stay the same throughout, so only the
    // landing can make the match.
    wheel->m_fallOffset[2][2] = 0.01f;
    EXPECT_TRUE(Find().empty());
    wheel->m_fallOffset[2][2] = 0.0f;
    EXPECT_EQ(Find().size(), 1u);
}

TEST_F(Matching, ToughBlocksNeverMatchEachOther) {
    for (int s : {0, 1, 2})
        Put(2, s, new ToughPieChunk());
    EXPECT_TRUE(Find().empty());
}

TEST_F(Matching, TheOtherRulesKeepWholeGroupsOrStraightTriples) {
    Paint({{2, 2}, {2, 3}, {3, 3}}); // a bent three
    wheel->m_matchRule = 0;
    EXPECT_EQ(Find().size(), 1u);
    wheel->m_matchRule = 2;
    EXPECT_TRUE(Find().empty());
    // The bent blacks are still in the grid, so a single orange group shows that rule 2 takes the
    // straight three and still passes over the bend.
    Paint({{4, 0}, {4, 1}, {4, 2}}, COLOUR_Orange);
    ASSERT_EQ(Find().size(), 1u);
    EXPECT_EQ(Find()[0].m_colour, COLOUR_Orange);
}
