/*
 * Builds the Yes/No question and turns a click on either button into a stored answer of 1 or 0,
 * then shows the parent again.
 */
#include "QuitMenu.h"

#include "MenuButton.h"
#include "MenuHost.h"
#include "SharedResources.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/Overlay.h"
#include "widgets/TextNidget.h"

QuitMenu::QuitMenu() : Nidget(0, 0, 1, 1) {}

QuitMenu::~QuitMenu() {}

void QuitMenu::Create(MenuHost* app) {
    m_app = app;
    m_panel = new Overlay(0.3f, 0.3f, 0.4f, 0.4f);
    // The question stands out from whatever menu it opens over.
    m_panel->SetDimBehind(0.7f);
    AddOwnedChild(m_panel);
    m_question = new TextNidget("Are you sure?", &app->GetBitmapFont(), 0.5f, 0.4f);
    m_question->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
    AddOwnedChild(m_question);
    // Half the width is taken off each x, so with a width of 0.15 Yes starts at 0.325 and No at
    // 0.525.
    m_yes =
        MakeMenuButton(app, 0.4f - m_buttonWidth / 2, 0.5f, m_buttonWidth, m_buttonHeight, "Yes");
    m_no = MakeMenuButton(app, 0.6f - m_buttonWidth / 2, 0.5f, m_buttonWidth, m_buttonHeight, "No");
    m_no->SetShortcut(VK_ESCAPE);
    AddOwnedChild(m_yes);
    AddOwnedChild(m_no);
}

void QuitMenu::OnClick(int, Nidget* sender) {
    if (sender == m_yes)
        m_answer = 1;
    else if (sender == m_no)
        m_answer = 0;
    else
        return;
    // The answer has to be stored before this, as the parent reads it once shown.
    if (m_parent != nullptr)
        m_parent->Show();
}
