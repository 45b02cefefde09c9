/*
 * Builds a panel with a title and a wrapped message, then swaps their texts through SetMessage,
 * which needs Init to have run first. A click on a child only hides the pop-up, so the same object
 * can be given a new message and shown again.
 */
#include "PopUp.h"

#include "GameResources.h"
#include "SharedResources.h"
#include "widgets/Overlay.h"
#include "widgets/TextNidget.h"

#include <cstdio>

namespace {

// SetMessage passes exactly one int, so %d must stay the only conversion here.
const char kUnlocked[] =
    "Congratulations, %d new puzzles\nhave been unlocked for you to try.\nGood Luck!";

} // namespace

PopUp::PopUp(GameResources* app) : Nidget(0, 0, 1, 1), m_app(app) {}

PopUp::~PopUp() {}

void PopUp::Init() {
    m_panel = new Overlay(0.2f, 0.2f, 0.6f, 0.6f);
    m_panel->Init();
    AddOwnedChild(m_panel);
    m_title = new TextNidget("New Levels Unlocked", &m_app->GetBitmapFont(), 0.5f, 0.3f);
    m_title->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Middle);
    AddOwnedChild(m_title);
    m_message = new TextNidget("", &m_app->GetSmallFont(), 0.25f, 0.4f);
    m_message->SetAlignment(TextNidget::ALIGN_Left, TextNidget::ALIGN_Top);
    m_message->SetWrapWidth(0.5f); // inside the panel, with the left margin on the right too
    AddOwnedChild(m_message);
    SetMessage(0);
}

void PopUp::SetMessage(int n) {
    if (n == -1) {
        m_title->SetText("Puzzles Clear!");
        m_message->SetText("You've completed all the \npuzzles! Awesome work!");
        return;
    }
    // Set again each time, since an earlier call with -1 may have left the other title.
    m_title->SetText("New Levels Unlocked");
    char text[160];
    std::snprintf(text, sizeof text, kUnlocked, n);
    m_message->SetText(text);
}

void PopUp::ChildMouseDown(int, Nidget*) {
    Hide();
}
