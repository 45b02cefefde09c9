#pragma once
#include <cstdint>

// One window message as the window procedure receives it: the four values of
// the message and nothing more.
struct InputRecord {
    void* window = nullptr;
    unsigned message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};
