#pragma once
// The pause panel over a running game: back to the game, the options, or
// quit to the main menu.
#include "widgets/Nidget.h"

class Button;
class GameScreen;
class Overlay;
class MenuHost;
class QuitMenu;
class TextNidget;

class InGameMenu : public Nidget {
public:
    const char* GetScreenName() const override { return "pause menu"; }
    InGameMenu(MenuHost* app, GameScreen* gameScreen);
    ~InGameMenu() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    void Init() override;
    void Attach(ScreenManager* manager) override;
    void OnClick(int button, Nidget* sender) override;
    void OnShow() override;

    Button* GetBack() const { return m_back; }
    Button* GetOptions() const { return m_options; }
    Button* GetQuit() const { return m_quit; }
    QuitMenu* GetQuitMenu() const { return m_quitMenu; }

private:
    GameScreen* m_gameScreen;
    MenuHost* m_app;
    Overlay* m_panel = nullptr;
    TextNidget* m_title = nullptr;
    Button* m_back = nullptr;
    Button* m_options = nullptr;
    Button* m_quit = nullptr;
    QuitMenu* m_quitMenu = nullptr;
};
