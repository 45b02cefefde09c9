#pragma once
// One possible move found by the move search: a ring turn or a segment
// slide, given by where one block of the match it makes stands before and
// after it.
enum MoveKind { MOVE_Ring = 0, MOVE_Segment = 1 };

struct Move {
    int kind = MOVE_Ring;
    int fromRing = 0, fromSeg = 0;
    int toRing = 0, toSeg = 0;
};
