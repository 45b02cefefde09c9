#pragma once
// The game's standard button: the shared button picture with a label in the
// bitmap font and the game's label colour; and the options' check box: the
// shared box pictures with a label in the small font, at x 0.3.
class Button;
class CheckboxNidget;
class GameResources;

Button* MakeMenuButton(GameResources* resources, float x, float y, float w, float h,
                       const char* label);
CheckboxNidget* MakeMenuCheckbox(GameResources* resources, float y, const char* label);
