/*
 * Keeps which help pages and sequences have been seen in two file-local arrays that start all
 * false and last for the run. An index out of range reads as unseen and is ignored when set, so
 * the arrays are not touched outside their bounds.
 */
#include "HelpFlags.h"

namespace {

bool gPageSeen[HELP_NumScreens] = {};
bool gSequenceSeen[HelpSequence_Total] = {};

bool InRange(int i, int n) {
    return i >= 0 && i < n;
}

} // namespace

bool IsHelpScreenSeen(int page) {
    return InRange(page, HELP_NumScreens) && gPageSeen[page];
}

void SetHelpScreenSeen(int page, bool seen) {
    if (InRange(page, HELP_NumScreens))
        gPageSeen[page] = seen;
}

bool IsHelpSequenceSeen(int sequence) {
    return InRange(sequence, HelpSequence_Total) && gSequenceSeen[sequence];
}

void SetHelpSequenceSeen(int sequence, bool seen) {
    if (InRange(sequence, HelpSequence_Total))
        gSequenceSeen[sequence] = seen;
}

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
