#include "LevelUpScreen.h"

#include "BonusScreen.h"
#include "GameResources.h"
#include "GameScreen.h"
#include "SharedResources.h"
#include "core/ScreenManager.h"
#include "widgets/TextNidget.h"

#include <cassert>

LevelUpScreen::LevelUpScreen(GameResources* app, GameScreen* gameScreen)
    : Nidget(0, 0, 1, 1), m_gameScreen(gameScreen), m_app(app) {}

LevelUpScreen::~LevelUpScreen() {}

void LevelUpScreen::Init() {
    m_title = new TextNidget("Level Complete", &m_app->GetBitmapFont(), 0.5f, 0.5f);
    m_title->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Middle);
    m_title->SetColour(1, 1, 1, 0);
    m_title->Hide();
    // Kept at the centre of the window: moved to its bottom-right corner the
    // title would be cut to a quarter.
    AddOwnedChild(m_title);
    m_summary = new BonusScreen(m_app, this);
    m_summary->Init();
    m_summary->SetPosition(1.5f, 1.5f);
    AddOwnedChild(m_summary);
}

void LevelUpScreen::OnShow() {
    m_title->Hide();
    m_step = 0;
}

void LevelUpScreen::MouseDown(int button) {
    m_summary->MouseDown(button);
}

void LevelUpScreen::Update(float dt) {
    switch (m_step) {
    case 0: {
        const int mode = m_gameScreen->GetMode();
        assert(mode == MODE_Relaxed || mode == MODE_Arcade || mode == MODE_Puzzle);
        m_timer = 0.0f;
        m_step = 2;
        m_title->Show();
        m_title->SetColour(1, 1, 1, 0);
        m_title->SetText(mode == MODE_Puzzle ? "Well Done" : "Level Complete");
        break;
    }
    case 2:
        m_timer += dt;
        m_title->SetColour(1, 1, 1, m_timer / 0.01f < 1.0f ? m_timer / 0.01f : 1.0f);
        if (m_timer >= 0.01f) {
            m_timer = 0.0f;
            m_step = 3;
        }
        break;
    case 3:
        m_timer += dt;
        if (m_timer < 2.0f)
            break;
        // Steps 4 to 6 pass at once outside Puzzle Mode: the summary follows,
        // with its own title, so this one makes way for it.
        m_timer = 0.0f;
        m_title->Hide();
        m_summary->Show();
        if (m_manager != nullptr)
            m_manager->AddMoveTween({m_summary}, 1.0f, 0.0f, 0.0f, 0.0f, 0.2f, m_summary, 0);
        m_step = 8;
        break;
    default: // 8: the summary runs its reveal
        break;
    }
}

void LevelUpScreen::CloseSummary() {
    m_gameScreen->ContinueAfterLevelUp();
    Hide();
}
