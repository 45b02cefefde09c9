/*
 * Shows three comfort choices as checkboxes and keeps them in step with the application's options.
 * OnShow copies the options into the boxes, a press on a box copies all the boxes back and saves,
 * and Back calls the function given to Create.
 */
#include "ComfortPage.h"

#include "ComfortOptions.h"
#include "MenuButton.h"
#include "MenuHost.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"
#include "widgets/Overlay.h"
#include "widgets/TextNidget.h"

ComfortPage::ComfortPage() : Nidget(0, 0, 1, 1) {}

ComfortPage::~ComfortPage() {}

CheckboxNidget* ComfortPage::MakeCheckbox(float y, const char* label) {
    return AddOwnedChild(MakeMenuCheckbox(m_app, y, label));
}

void ComfortPage::Create(MenuHost* app, std::function<void()> back) {
    // Set before any checkbox is made, because MakeCheckbox reads it.
    m_app = app;
    m_onBack = std::move(back);
    m_panel = new Overlay(0.2f, 0.1f, 0.6f, 0.8f);
    AddOwnedChild(m_panel);
    m_title = new TextNidget("Comfort", &app->GetBitmapFont(), 0.5f, 0.15f);
    m_title->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
    AddOwnedChild(m_title);
    m_reducedMotion = MakeCheckbox(0.35f, "Reduced Motion");
    m_strongEmblems = MakeCheckbox(0.47f, "Strong Emblems");
    m_largeText = MakeCheckbox(0.59f, "Large Text");
    m_back = MakeMenuButton(app, 0.35f, 0.75f, 0.3f, 0.1f, "Back");
    m_back->SetShortcut(VK_ESCAPE);
    AddOwnedChild(m_back);
}

void ComfortPage::OnShow() {
    // Before Create there is neither an application to read from nor a box to set.
    if (m_app == nullptr)
        return;
    const ComfortOptions& comfort = m_app->GetComfort();
    m_reducedMotion->SetChecked(comfort.reducedMotion);
    m_strongEmblems->SetChecked(comfort.strongEmblems);
    m_largeText->SetChecked(comfort.largeText);
}

// A box has already toggled itself when its parent hears of the press.
void ComfortPage::ChildMouseDown(int, Nidget* child) {
    // Presses on other children, such as the panel or Back, change no option and cause no save.
    if (child != m_reducedMotion && child != m_strongEmblems && child != m_largeText)
        return;
    ComfortOptions& comfort = m_app->GetComfortOptions();
    // Writing all three is harmless, as the untouched boxes still hold what OnShow read.
    comfort.reducedMotion = m_reducedMotion->IsChecked();
    comfort.strongEmblems = m_strongEmblems->IsChecked();
    comfort.largeText = m_largeText->IsChecked();
    m_app->SaveComfortOptions();
}

void ComfortPage::OnClick(int, Nidget* sender) {
    if (sender == m_back && m_onBack)
        m_onBack();
}
