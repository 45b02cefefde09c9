#pragma once
// The keyboard focus drawn around a nidget that has no hover look of its own
// (a check box, a slider): a warm glowing border just outside its box.
#include "widgets/ScreenBox.h"

class Nidget;

class FocusFrame {
public:
    // Around the nidget's laid-out box, drawn in window units.
    static void DrawAround(const Nidget& n);
    // What DrawAround draws in (empty when it draws nothing).
    static ScreenBox Bounds(const Nidget& n);
};
