#pragma once
#include <SDL_keycode.h>

// Translates SDL key codes into the virtual-key codes the engine uses; 0 for
// keys the game has no code for.
class SdlKeyMap {
public:
    static int ToVirtualKey(SDL_Keycode key);
};
