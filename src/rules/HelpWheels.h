#pragma once
// The fixed 3 x 6 layouts the help screens' demonstration wheels start from.
constexpr int kHelpRings = 3;
constexpr int kHelpSegments = 6;
using HelpLayout = int[kHelpRings][kHelpSegments];

extern const HelpLayout gHelpRingDemo;
extern const HelpLayout gHelpSegmentDemo;
extern const HelpLayout gHelpPuzzleRingGoal;
extern const HelpLayout gHelpPuzzleRingStart;
extern const HelpLayout gHelpPuzzleSegmentGoal;
extern const HelpLayout gHelpPuzzleSegmentStart;
extern const HelpLayout gHelpSpecialBlock;
