/*
 * Holds the wording of the help pages and the order in which they are shown. The help screen looks
 * a page up by its type number in gHelpPages and walks a row of gHelpSequence, whose entries are
 * those same numbers.
 */
#include "HelpPages.h"

// An entry's place is its page type, so "Control Part 1" has to stay sixth to match
// HELP_TypeControl1 = 5; a page put in the middle shifts the types and the numbers in
// gHelpSequence. The last value is added to 0.35, so 0.225 starts the text at 0.575.
const HelpPage gHelpPages[HELP_NumScreens] = {
    {"Bomb Block",
     "The Bomb Block is formed when you\nmatch 4 blocks of the same color at the\nsame time. When "
     "you use it in a subsequent\nmatch, it will destroy the closest surrounding\nblocks of any "
     "type.",
     0.0f},
    {"Super Bomb",
     "The Super Bomb Block is created after\nmaking a match with 5 blocks of the same\ncolor.  "
     "When you use it in a match, you will\ndestroy half of all the blocks.",
     0.0f},
    {"Lock Block",
     "From time to time, vines will wrap around\nblocks on the ring. This will prevent those\n"
     "blocks, and the rings they're in from moving.\nYou will need to use the locked block in a "
     "\nmatch in order to clear it.",
     0.0f},
    {"Magic Essence",
     "When you make a match using 6 or more\nblocks, you will refill your magic essence\n(up to "
     "a max of 6 charges).  You may use\nthis power at any time by clicking on it.\nSave it for "
     "a rainy day.",
     0.0f},
    {"Tough Block",
     "The tough block is rare and unwanted.\nThese are difficult to get rid of.  You must\nuse "
     "the bomb blocks to destroy them.  But\nbewarned, they are very tough and will\nrequire "
     "several bombing attempts to be\ndestroyed.",
     0.0f},
    {"Control Part 1",
     "Rotate the wheel to form matches of 3 or\nmore same colored segments in a row.\nForm "
     "matches of 4 or more in a row to\ncreate special power segments.",
     0.225f},
    {"Control Part 2",
     "You can also slide the segments into and\nout of the wheel to form the matches.\nNote "
     "that the segments wrap around\nfrom the inside to the outside and\nvice-versa.",
     0.225f},
    {"Puzzle Help Part 1",
     "\nNote the pattern on the mini wheel in the\ntop right corner of the screen.  Rotate "
     "the\nwheel to try and match the big wheel to the\nmini wheel.",
     0.225f},
    {"Puzzle Help Part 2",
     "\nIn addition to rotation, you can also slide the\nsegments in and out of the wheel. Try "
     "and\nmatch the big wheel to the mini puzzle in as\nfew moves as possible.",
     0.225f},
    {"Goal Normal Mode",
     "Fill the progress ring by making matches.\nThe more matches and combos you make,\nthe "
     "faster you will fill the progress ring.\nWhen it reaches the end, you will pass the\nlevel "
     "and advance.",
     0.225f},
    {"Goal Arcade Mode",
     "Fill the progress ring by making matches.\nThe more matches and combos you make,\nthe "
     "faster it will fill.  Beware though, as time\ngoes by the progress ring slowly drains "
     "and\nyou need to refill it.",
     0.225f},
};

// Each row needs its -1: the ints left unset are 0, which is the valid type of "Bomb Block", so a
// walk without the end mark would run on through them. A row of 32 holds 31 pages at most.
const int gHelpSequence[HelpSequence_Total][32] = {
    {5, 6, 9, -1},
    {5, 6, 10, -1},
    {7, 8, -1},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1},
};
