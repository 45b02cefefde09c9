#pragma once
// The end of play: "No More Moves" or "Out Of Time" fades in with a sound,
// stays two seconds, then either hands play back (the arcade penalty) or
// shows the "Game Over" panel and waits for a click.
#include "widgets/Nidget.h"

class GameScreen;
class LoseScreenPopup;
class GameResources;
class TextNidget;

class LoseScreen : public Nidget {
public:
    const char* GetScreenName() const override { return "game over"; }
    enum { REASON_NoMoreMoves = 0, REASON_OutOfTime = 1 };

    LoseScreen(GameResources* app, GameScreen* gameScreen);
    ~LoseScreen() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    void Init() override;
    void OnShow() override;
    void Update(float dt) override;
    void ChildMouseDown(int button, Nidget* child) override;
    // A click anywhere goes on; so does Return or Space.
    bool IsFocusable() const override { return true; }

    bool IsDone() const { return m_step == 5; }
    void Reset() { m_step = 6; }
    int GetStep() const { return m_step; }
    LoseScreenPopup* GetPopup() const { return m_popup; }
    TextNidget* GetMessage() const { return m_message; }

    int m_reason = REASON_NoMoreMoves;
    bool m_continue = false;

private:
    void Announce();

    LoseScreenPopup* m_popup = nullptr;
    GameScreen* m_gameScreen;
    GameResources* m_app;
    TextNidget* m_message = nullptr;
    float m_timer = 0.0f;
    int m_step = 0;
};
