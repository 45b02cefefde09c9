// The rules' group search, shifts and move search on plain colour grids,
// with no wheel, engine or window.
#include "GroupSearch.h"
#include "GridShift.h"
#include "MoveSearch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Grid = int[kMaxGridSide][kMaxGridSide];

// Rings given as strings of colour digits, ring 0 first ('.' takes no part).
void Fill(Grid& grid, const std::vector<std::string>& rings) {
    for (size_t r = 0; r < rings.size(); ++r)
        for (size_t s = 0; s < rings[r].size(); ++s)
            grid[r][s] = rings[r][s] == '.' ? -1 : rings[r][s] - '0';
}

MatchGroupList Groups(const Grid& grid, int rings, int segments) {
    return GroupSearch::FindGroups(rings, segments, 3, 1, 3,
                                   [&grid](int r, int s) { return grid[r][s]; });
}

} // namespace

TEST(GroupSearch, FindsLinesAcrossTheSeamAndFiltersWhatIsNotALine) {
    const struct {
        std::vector<std::string> rings;
        std::vector<int> sizes; // the groups found, in order
    } cases[] = {
        {{"123411", "234567", "345672"}, {3}}, // segments 4, 5, 0 of ring 0
        {{"111234", "123456", "134562"}, {5}}, // an L of five
        {{"113456", "113456", "234567"}, {}},  // a 2 x 2 square is no line
        {{"123456", "123456", "123456"}, {3, 3, 3, 3, 3, 3}},
        {{"1.1456", "123456", "634562"}, {}}, // a gap breaks the ring
    };
    for (const auto& c : cases) {
        Grid grid = {};
        Fill(grid, c.rings);
        std::vector<int> sizes;
        for (const MatchGroup& g : Groups(grid, 3, 6))
            sizes.push_back(g.count);
        EXPECT_EQ(sizes, c.sizes) << c.rings[0];
    }
}

TEST(GridShift, TurnsRingsAndSlidesSegmentsWithWrapping) {
    Grid grid = {};
    Fill(grid, {"012345", "abcdef", "ghijkl"});
    GridShift::TurnRing(1, 0, 6, grid); // segment s goes to s - 1
    EXPECT_EQ(grid[0][0], 1);
    EXPECT_EQ(grid[0][5], 0);
    GridShift::SlideSegment(false, 1, 2, 6, 3, grid); // outward, the rim wraps in
    EXPECT_EQ(grid[0][2], 'i' - '0');
    EXPECT_EQ(grid[1][2], 3);
    GridShift::SlideSegment(false, -1, 2, 6, 3, grid);
    EXPECT_EQ(grid[0][2], 3);
}

// A turn of ring 0 by one notch brings a 1 under two more in segment 0; the
// move names that block before and after. A locked line is never tried.
TEST(MoveSearch, FindsTheTurnThatMakesALineAndSkipsLockedLines) {
    Grid cells = {}, scratch = {};
    Fill(cells, {"213456", "145632", "156324"});
    auto search = [](const Grid& g) { return Groups(g, 3, 6); };
    std::vector<Move> moves;
    MoveSearch::FindMoves(
        cells, scratch, 3, 6, false, search, [](bool, int) { return false; }, moves);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[0].kind, MOVE_Ring);
    EXPECT_EQ(moves[0].fromRing, 0);
    EXPECT_EQ(moves[0].fromSeg, 1);
    EXPECT_EQ(moves[0].toSeg, 0);
    moves.clear();
    MoveSearch::FindMoves(
        cells, scratch, 3, 6, false, search, [](bool, int) { return true; }, moves);
    EXPECT_TRUE(moves.empty());
}
