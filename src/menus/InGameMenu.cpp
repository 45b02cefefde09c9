/*
 * Builds the pause screen and holds the wheel in WHEEL_MENU while it is up. Attach saves the
 * wheel's state in the game screen, and Back in OnClick restores it. Quit only shows the owned
 * quit menu; its answer is read later, in OnShow, which either returns to the panel or leaves for
 * the main menu.
 */
#include "InGameMenu.h"

#include "GameScreen.h"
#include "MainMenu.h"
#include "MenuButton.h"
#include "MenuHost.h"
#include "OptionsMenu.h"
#include "QuitMenu.h"
#include "SharedResources.h"
#include "Wheel.h"
#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/Overlay.h"
#include "widgets/TextNidget.h"

InGameMenu::InGameMenu(MenuHost* app, GameScreen* gameScreen)
    : Nidget(0, 0, 1, 1), m_gameScreen(gameScreen), m_app(app) {}

InGameMenu::~InGameMenu() {}

void InGameMenu::Init() {
    m_panel = new Overlay(0.2f, 0.1f, 0.6f, 0.8f);
    AddOwnedChild(m_panel);
    m_title = new TextNidget("Game Paused", &m_app->GetBitmapFont(), 0.5f, 0.125f);
    m_title->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
    AddOwnedChild(m_title);
    m_back = MakeMenuButton(m_app, 0.35f, 0.3f, 0.3f, 0.1f, "Back");
    m_options = MakeMenuButton(m_app, 0.35f, 0.425f, 0.3f, 0.1f, "Options");
    // Options needs no branch in OnClick, because the button carries its own transition to the
    // options screen.
    m_options->SetTransition(m_app->GetOptionsMenu(), this, -720.0f, -1, 2, 0);
    m_quit = MakeMenuButton(m_app, 0.35f, 0.675f, 0.3f, 0.1f, "Quit");
    m_back->SetShortcut(VK_ESCAPE);
    for (Button* button : {m_back, m_options, m_quit})
        AddOwnedChild(button);
    m_quitMenu = new QuitMenu();
    m_quitMenu->Create(m_app);
    m_quitMenu->Hide();
    AddOwnedChild(m_quitMenu);
}

// Opening the menu holds the wheel; its state is kept to be given back.
void InGameMenu::Attach(ScreenManager* manager) {
    if (m_manager == manager)
        return;
    Nidget::Attach(manager);
    if (OptionsMenu* options = m_app->GetOptionsMenu())
        options->SetReturnScreen(this);
    m_quitMenu->Hide();
    if (Wheel* wheel = m_gameScreen->GetCurrentWheel()) {
        // If the wheel is already in WHEEL_MENU, the saved state is left alone. Overwriting it
        // would make Back restore WHEEL_MENU and leave the game held.
        if (wheel->m_gameState != WHEEL_MENU)
            m_gameScreen->m_savedWheelState = wheel->m_gameState;
        wheel->SetGameState(WHEEL_MENU);
    }
}

void InGameMenu::OnClick(int, Nidget* sender) {
    if (sender == m_back) {
        m_manager->RemoveScreen(this);
        if (Wheel* wheel = m_gameScreen->GetCurrentWheel())
            wheel->SetGameState(m_gameScreen->m_savedWheelState);
    } else if (sender == m_quit) {
        m_quitMenu->Show();
    }
}

// The quit question has been answered.
void InGameMenu::OnShow() {
    if (m_quitMenu == nullptr)
        return;
    if (m_quitMenu->GetAnswer() != 1) {
        m_quitMenu->ClearAnswer();
        m_quitMenu->Hide();
        return;
    }
    // The answer is cleared before leaving, so a later OnShow does not take the old 1 for a new
    // yes. The quit menu stays shown on this path; Attach hides it at the next opening.
    m_quitMenu->ClearAnswer();
    m_gameScreen->StopMusicAndEffects();
    if (m_manager != nullptr)
        m_manager->StartTransition(m_app->GetMainMenu(), m_gameScreen, -720.0f, -1, 2, 1);
}
