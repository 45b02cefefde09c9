/*
 * Checks a table of SDL key codes against the virtual key numbers expected of
 * SdlKeyMap::ToVirtualKey.
 */
#include "platform/SdlKeyMap.h"

#include "platform/WindowMessages.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

// Several keys may share a number, as both Shifts give 16; a letter gives its capital's code, so
// SDLK_a is 65; a key with no counterpart gives 0.
TEST(SdlKeyMap, GivesTheVirtualKeyCodesTheGameReads) {
    const struct {
        SDL_Keycode sdl;
        int vk;
    } cases[] = {
        {SDLK_BACKSPACE, 8}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},   {SDLK_LSHIFT, 16},
        {SDLK_RSHIFT, 16},   {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},      {SDLK_LEFT, 37},
        {SDLK_RIGHT, 39},    {SDLK_0, 48},      {SDLK_9, 57},          {SDLK_a, 65},
        {SDLK_z, 90},        {SDLK_KP_0, 96},   {SDLK_KP_1, 97},       {SDLK_KP_9, 105},
        {SDLK_F1, VK_F1},    {SDLK_UNKNOWN, 0}, {SDLK_APPLICATION, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlKeyMap::ToVirtualKey(c.sdl), c.vk) << SDL_GetKeyName(c.sdl);
}
