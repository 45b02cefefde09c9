// Layouts and moves as text, and what a move does to a layout.
#include "WheelMove.h"
#include "Layout.h"

#include <gtest/gtest.h>

// Checks the text notation by parsing literals, comparing them with values built by hand and
// writing them back, then applies moves to a small grid and undoes them. A move is a kind letter,
// an index and an amount, so s3+2 is segment 3 by 2 rings; a layout is one run of digits per ring.
// The effect cases state their grids in that notation, so they rely on the parsing and writing
// tested first.
TEST(WheelMoveText, ReadsWhatItWritesAndNothingElse) {
    const struct {
        const char* text;
        WheelMove move;
    } good[] = {
        {"r0+1", {WheelMove::Ring, 0, 1}},
        {"r12+7", {WheelMove::Ring, 12, 7}},
        {"s3+2", {WheelMove::Segment, 3, 2}},
    };
    for (const auto& c : good) {
        WheelMove read;
        ASSERT_TRUE(WheelMove::Parse(c.text, read)) << c.text;
        EXPECT_EQ(read, c.move) << c.text;
        EXPECT_EQ(read.ToText(), c.text);
    }
    // Most of these break the form. r1+0 and r99999+1 are well formed, so there it is the zero
    // amount and the huge index that must be refused.
    for (const char* bad : {"", "r", "r1", "r1+", "r+1", "x1+1", "r1-1", "r1+0", "s2+1 ", "R1+1",
                            "r1+1x", "r99999+1"}) {
        WheelMove read;
        EXPECT_FALSE(WheelMove::Parse(bad, read)) << '"' << bad << '"';
    }
}

TEST(WheelMoveText, ASolutionIsItsMovesBetweenSpaces) {
    std::vector<WheelMove> moves;
    ASSERT_TRUE(WheelMove::ParseList("r2+1 s3+2 r0+5", moves));
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[1], WheelMove(WheelMove::Segment, 3, 2));
    EXPECT_EQ(WheelMove::FormatList(moves), "r2+1 s3+2 r0+5");
    // Empty text is a valid solution of no moves, and it replaces the three already in the list.
    ASSERT_TRUE(WheelMove::ParseList("", moves));
    EXPECT_TRUE(moves.empty());
    moves = {WheelMove()};
    EXPECT_FALSE(WheelMove::ParseList("r2+1 s3", moves));
    EXPECT_EQ(moves.size(), 1u); // untouched
}

TEST(LayoutText, ReadsRingsOfDigitsOfTheGivenSize) {
    Layout layout;
    ASSERT_TRUE(Layout::Parse("1234/5678/9012", 3, 4, layout));
    EXPECT_EQ(layout.At(0, 0), 1);
    EXPECT_EQ(layout.At(1, 3), 8);
    EXPECT_EQ(layout.At(2, 1), 0);
    EXPECT_EQ(layout.ToText(), "1234/5678/9012");
    for (const char* bad : {"1234/5678", "1234/5678/901", "1234/5678/90123", "1234/5678/9012/",
                            "12a4/5678/9012", "1234//5678"})
        EXPECT_FALSE(Layout::Parse(bad, 3, 4, layout)) << bad;
}

TEST(WheelMoveEffect, TurnsARingAndSlidesASegmentWithWrapping) {
    // Three rings of four segments, every cell its own digit.
    const struct {
        WheelMove move;
        const char* after;
    } cases[] = {
        // The block at segment s ends at segment s - k.
        {{WheelMove::Ring, 1, 1}, "0123/5674/8901"},
        {{WheelMove::Ring, 0, 3}, "3012/4567/8901"},
        // The block at ring r ends at ring r + k, the outermost wrapping to 0.
        {{WheelMove::Segment, 2, 1}, "0103/4527/8961"},
        {{WheelMove::Segment, 0, 2}, "4123/8567/0901"},
    };
    for (const auto& c : cases) {
        Layout layout;
        ASSERT_TRUE(Layout::Parse("0123/4567/8901", 3, 4, layout));
        c.move.ApplyTo(layout);
        EXPECT_EQ(layout.ToText(), c.after) << c.move.ToText();
        // The way back depends on the wheel's size: with four segments, a ring turned by 1 is home
        // after 3 more; with three rings, a segment moved by 2 is home after 1 more.
        c.move.Inverse(3, 4).ApplyTo(layout);
        EXPECT_EQ(layout.ToText(), "0123/4567/8901") << c.move.ToText();
    }
}

TEST(WheelMoveEffect, EveryMoveOfAWheelFitsItAndOnlyRisingRunsFollow) {
    const std::vector<WheelMove> moves = WheelMove::AllFor(3, 4);
    // Amounts stop one short of a full turn: 3 rings by 3 notches and 4 segments by 2 rings make
    // 17.
    EXPECT_EQ(moves.size(), 3u * 3u + 4u * 2u);
    for (const WheelMove& move : moves)
        EXPECT_TRUE(move.FitsWheel(3, 4)) << move.ToText();
    EXPECT_FALSE(WheelMove(WheelMove::Ring, 3, 1).FitsWheel(3, 4));
    EXPECT_FALSE(WheelMove(WheelMove::Segment, 0, 3).FitsWheel(3, 4));
    // Moves of one kind give the same result in either order, so only the rising order is
    // accepted: ring 2 may follow ring 1, ring 0 may not. A change of kind is free of this,
    // whatever the index.
    const WheelMove ring1(WheelMove::Ring, 1, 2);
    EXPECT_TRUE(WheelMove(WheelMove::Ring, 2, 1).MayFollow(ring1));
    EXPECT_FALSE(WheelMove(WheelMove::Ring, 1, 1).MayFollow(ring1));
    EXPECT_FALSE(WheelMove(WheelMove::Ring, 0, 1).MayFollow(ring1));
    EXPECT_TRUE(WheelMove(WheelMove::Segment, 0, 1).MayFollow(ring1));
}
