#pragma once
// The "Game Over" panel of the lose screen; it covers the window, so a click
// anywhere ends the wait.
#include "widgets/Nidget.h"

class Overlay;
class GameResources;
class TextNidget;

class LoseScreenPopup : public Nidget {
public:
    explicit LoseScreenPopup(GameResources* app);
    ~LoseScreenPopup() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    void Init() override;

private:
    GameResources* m_app;
    TextNidget* m_text = nullptr;
    Overlay* m_panel = nullptr;
};
