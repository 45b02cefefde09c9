#pragma once
// Arcade Mode's banner before each level: "Level n" and "Let's Go!" on a
// green panel slide in, wait a second and slide out.
#include "widgets/Nidget.h"

class GameScreen;
class Overlay;
class GameResources;
class TextNidget;

class GameBeginScreen : public Nidget {
public:
    const char* GetScreenName() const override { return "level banner"; }
    GameBeginScreen(GameResources* app, GameScreen* gameScreen);
    ~GameBeginScreen() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    void Init() override;
    void SetPosition(float x, float y) override;
    void OnTweenDone(int tag) override;

    void SetLevel(int level);
    bool IsDone() const { return m_done; }
    TextNidget* GetLevelText() const { return m_levelText; }

    bool m_done = false;

private:
    GameScreen* m_gameScreen;
    GameResources* m_app;
    int m_level = 1;
    TextNidget* m_levelText = nullptr;
    TextNidget* m_goText = nullptr;
    Overlay* m_panel = nullptr;
};
