#pragma once
// Which help pages and help sequences the player has already seen (one set
// for the whole program; the options file keeps them).
constexpr int HELP_NumScreens = 11;
constexpr int HelpSequence_Total = 4;

bool IsHelpScreenSeen(int page);
void SetHelpScreenSeen(int page, bool seen);
bool IsHelpSequenceSeen(int sequence);
void SetHelpSequenceSeen(int sequence, bool seen);
// At least one page or sequence has not been seen.
bool AnyHelpUnseen();
void SetAllHelpSeen(bool seen);
