#pragma once
// The puzzle menu's message: newly opened puzzles, or every puzzle solved.
// A click on the panel closes it.
#include "widgets/Nidget.h"

class Overlay;
class GameResources;
class TextNidget;

class PopUp : public Nidget {
public:
    const char* GetScreenName() const override { return "pop-up"; }
    explicit PopUp(GameResources* app);
    ~PopUp() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    void Init() override;
    // n puzzles opened; -1: all solved.
    void SetMessage(int n);
    void ChildMouseDown(int button, Nidget* child) override;
    // A click anywhere goes on; so does Return or Space.
    bool IsFocusable() const override { return true; }

    TextNidget* GetTitle() const { return m_title; }
    TextNidget* GetMessage() const { return m_message; }

private:
    GameResources* m_app;
    TextNidget* m_title = nullptr;
    TextNidget* m_message = nullptr;
    Overlay* m_panel = nullptr;
};
