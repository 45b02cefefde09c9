/*
 * Holds the seen flags of help pages and sequences in two arrays private to this source, all false
 * until set.
 */
#include "HelpFlags.h"

#include <cassert>

namespace {

bool gPageSeen[HELP_NumScreens] = {};
bool gSequenceSeen[HelpSequence_Total] = {};

// Tested again after each assert, which does nothing when NDEBUG is defined: a number out of range
// then reads as unseen, and a write to it is dropped.
bool InRange(int i, int n) {
    return i >= 0 && i < n;
}

} // namespace

bool IsHelpScreenSeen(int num) {
    assert(num >= 0 && num < HELP_NumScreens);
    return InRange(num, HELP_NumScreens) && gPageSeen[num];
}

void SetHelpScreenSeen(int num, bool seen) {
    assert(num >= 0 && num < HELP_NumScreens);
    if (InRange(num, HELP_NumScreens))
        gPageSeen[num] = seen;
}

bool IsHelpSequenceSeen(int num) {
    assert(num >= 0 && num < HelpSequence_Total);
    return InRange(num, HelpSequence_Total) && gSequenceSeen[num];
}

void SetHelpSequenceSeen(int num, bool seen) {
    assert(num >= 0 && num < HelpSequence_Total);
    if (InRange(num, HelpSequence_Total))
        gSequenceSeen[num] = seen;
}

// True from the start of the program until all 11 + 4 flags are set.
bool AnyHelpUnseen() {
    for (bool seen : gPageSeen)
        if (!seen)
            return true;
    for (bool seen : gSequenceSeen)
        if (!seen)
            return true;
    return false;
}

void SetAllHelpSeen(bool seen) {
    for (bool& flag : gPageSeen)
        flag = seen;
    for (bool& flag : gSequenceSeen)
        flag = seen;
}
