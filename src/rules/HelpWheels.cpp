/*
 * Defines the fixed grids of the help wheels, one inner row per ring.
 */
#include "HelpWheels.h"

const HelpLayout gHelpRingDemo = {{5, 6, 1, 2, 3, 4}, {1, 0, 3, 7, 6, 0}, {2, 6, 5, 2, 4, 7}};
const HelpLayout gHelpSegmentDemo = {{6, 0, 3, 1, 3, 7}, {1, 7, 2, 4, 5, 2}, {5, 2, 0, 3, 6, 4}};
const HelpLayout gHelpPuzzleRingGoal = {{1, 2, 3, 3, 2, 1}, {1, 2, 3, 3, 2, 1}, {1, 2, 3, 3, 2, 1}};
// The goal with ring 1 turned by three notches.
const HelpLayout gHelpPuzzleRingStart = {
    {1, 2, 3, 3, 2, 1}, {3, 2, 1, 1, 2, 3}, {1, 2, 3, 3, 2, 1}};
const HelpLayout gHelpPuzzleSegmentGoal = {
    {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}};
// The goal with segment 3 slid one ring inward, its 1 wrapping to ring 2.
const HelpLayout gHelpPuzzleSegmentStart = {
    {1, 1, 1, 2, 1, 1}, {2, 2, 2, 3, 2, 2}, {3, 3, 3, 1, 3, 3}};
// The rings of gHelpSegmentDemo in reverse order.
const HelpLayout gHelpSpecialBlock = {{5, 2, 0, 3, 6, 4}, {1, 7, 2, 4, 5, 2}, {6, 0, 3, 1, 3, 7}};
