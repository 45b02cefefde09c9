#pragma once
// The game's standard button: the shared button picture with a label in the
// bitmap font and the game's label colour.
class Button;
class GameResources;

Button* MakeMenuButton(GameResources* resources, float x, float y, float w, float h,
                       const char* label);
