#pragma once
// Shown when a level is complete: a title fades in, and two seconds later
// the level summary slides in; when the player has dismissed the summary the
// game goes on.
#include "widgets/Nidget.h"

class BonusScreen;
class GameScreen;
class GameResources;
class TextNidget;

class LevelUpScreen : public Nidget {
public:
    const char* GetScreenName() const override { return "level summary"; }
    LevelUpScreen(GameResources* app, GameScreen* gameScreen);
    ~LevelUpScreen() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    void Init() override;
    void OnShow() override;
    void MouseDown(int button) override;
    void Update(float dt) override;

    // The summary has slid away.
    void CloseSummary();
    BonusScreen* GetSummary() const { return m_summary; }
    TextNidget* GetTitle() const { return m_title; }
    int GetStep() const { return m_step; }

private:
    BonusScreen* m_summary = nullptr;
    GameScreen* m_gameScreen;
    GameResources* m_app;
    TextNidget* m_title = nullptr;
    int m_step = 0;
    float m_timer = 0.0f;
};
