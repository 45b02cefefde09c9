/*
 * Shows the banner ahead of an arcade level and tells the game when it has gone. The caller starts
 * the slide in with this object as the listener; from there OnTweenDone chains the wait and the
 * slide out and finally sets m_done. The caller polls IsDone and has to clear m_done before the
 * next showing, as nothing here does.
 */
#include "GameBeginScreen.h"

#include "GameResources.h"
#include "SharedResources.h"
#include "core/ScreenManager.h"
#include "widgets/Overlay.h"
#include "widgets/TextNidget.h"

#include <string>

namespace {

// TAG_SlidIn has to stay 0, because GameScreen starts the slide in with a literal 0.
enum { TAG_SlidIn = 0, TAG_Waited = 1, TAG_SlidOut = 2 };

} // namespace

GameBeginScreen::GameBeginScreen(GameResources* app, GameScreen* gameScreen)
    : m_gameScreen(gameScreen), m_app(app) {}

GameBeginScreen::~GameBeginScreen() {}

void GameBeginScreen::Init() {
    m_panel = new Overlay(m_x, m_y, m_w, m_h);
    m_panel->SetColour(0.1f, 0.8f, 0.1f, 0.7f);
    AddOwnedChild(m_panel);
    NFont* font = &m_app->GetBitmapFont();
    m_levelText = new TextNidget("Level ", font, 0.5f, 0.5f);
    m_goText = new TextNidget("Let's Go!", font, 0.5f, 0.5f);
    m_goText->SetScale(2.0f);
    for (TextNidget* text : {m_levelText, m_goText}) {
        text->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Middle);
        text->SetColour(0.7f, 0.8f, 0.7f, 1.0f);
        AddOwnedChild(text);
    }
}

void GameBeginScreen::SetLevel(int level) {
    m_level = level;
    m_levelText->SetText("Level " + std::to_string(level));
}

void GameBeginScreen::SetPosition(float x, float y) {
    Nidget::SetPosition(x, y);
    m_panel->SetPosition(x, y);
    m_panel->SetSize(m_w, m_h);
    // At a size of 0.6 by 0.4 both texts centre on x + 0.3, the level at y + 0.1 and the other at
    // y + 0.2375.
    m_levelText->SetPosition(x + m_w / 2, y + m_h / 2 - 0.1f);
    m_goText->SetPosition(x + m_w / 2, y + m_h / 2 + 0.0375f);
}

// Slid in: wait a second; waited: slide out to the left; slid out: done.
void GameBeginScreen::OnTweenDone(int tag) {
    ScreenManager* manager = m_manager;
    // The timer reports back through this same method under its own tag. Without a manager the
    // chain stops here and m_done stays false.
    if (tag == TAG_SlidIn && manager != nullptr)
        manager->AddTimer(1.0f, this, TAG_Waited);
    else if (tag == TAG_Waited && manager != nullptr)
        manager->AddMoveTween({this}, 0.2f, -0.6f, 0.3f, 0.3f, 0.3f, this, TAG_SlidOut);
    else if (tag == TAG_SlidOut)
        m_done = true;
}
