#pragma once
// The help pages' titles, texts and layout, and the sequences of pages shown
// at the start of each mode.
#include "HelpFlags.h"

enum HelpPageType {
    HELP_TypeControl1 = 5,
    HELP_TypeControl2 = 6,
    HELP_TypePuzzle1 = 7,
    HELP_TypePuzzle2 = 8,
    HELP_TypeGoalNormal = 9,
    HELP_TypeGoalArcade = 10,
};

struct HelpPage {
    const char* title;
    const char* body;
    float bodyOffset; // extra drop of the body text
};

extern const HelpPage gHelpPages[HELP_NumScreens];
// Each row lists page types and ends with -1.
extern const int gHelpSequence[HelpSequence_Total][32];
