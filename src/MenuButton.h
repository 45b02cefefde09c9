#pragma once
// The game's standard button: the shared button picture with a label in the
// bitmap font and the application's label colour.
class Button;
class QuilletApp;

Button* MakeMenuButton(QuilletApp* app, float x, float y, float w, float h, const char* label);
