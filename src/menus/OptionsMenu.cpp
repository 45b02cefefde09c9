/*
 * Links the option widgets to the sound engine, the window and the help flags. Attach loads the
 * widgets from the current settings, and the handlers apply each change at once, so Back has only
 * to confirm and save. The full screen choice is also kept in m_confirmedFullscreen, which can
 * differ from the window's real state. All widgets of both pages are children of one menu, and
 * ShowPage decides which of them are visible. Create must run before the other methods, since they
 * use its widgets unchecked.
 */
#include "OptionsMenu.h"

#include "ComfortPage.h"
#include "HelpFlags.h"
#include "MenuButton.h"
#include "MenuHost.h"
#include "SharedResources.h"
#include "media/SoundEngine.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"
#include "widgets/NidgetLook.h"
#include "widgets/PictureNidget.h"
#include "widgets/SliderNidget.h"
#include "widgets/TextNidget.h"

namespace {

constexpr float kU[4] = {0, 1, 1, 0};
constexpr float kV[4] = {1, 1, 0, 0};

} // namespace

OptionsMenu::OptionsMenu() : Nidget(0, 0, 1, 1) {}

OptionsMenu::~OptionsMenu() {}

CheckboxNidget* OptionsMenu::MakeCheckbox(float y, const char* label) {
    return AddOwnedChild(MakeMenuCheckbox(m_app, y, label));
}

void OptionsMenu::Create(MenuHost* app) {
    m_app = app;
    // Starts from the window's real state, since Attach fills the box from this field and not from
    // the window.
    m_confirmedFullscreen = app->IsFullscreen();
    m_background = new PictureNidget(0, 0, 1, 1);
    const float bv[4] = {1, 1, 0.25f, 0.25f};
    m_background->SetImageOnFirstDraw(".\\data\\forest_options.jpg", kU, bv);
    m_background->SetColour(0.7f, 0.7f, 0.7f, 1.0f);
    AddOwnedChild(m_background);
    const char* const names[kSliders] = {"Master", "Music", "Effects"};
    // Each label is centred over its slider: Master's slider starts at 0.24 and is 0.06 wide, so
    // its middle is 0.27.
    const float centres[kSliders] = {0.27f, 0.52f, 0.765f};
    for (int i = 0; i < kSliders; ++i) {
        m_labels[i] = new TextNidget(names[i], &app->GetSmallFont(), centres[i], 0.2f);
        m_labels[i]->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
        AddOwnedChild(m_labels[i]);
    }
    const float lefts[kSliders] = {0.24f, 0.49f, 0.74f};
    for (int i = 0; i < kSliders; ++i) {
        m_sliders[i] = new SliderNidget(lefts[i], 0.25f, 0.06f, 0.2f, false);
        m_sliders[i]->SetTrackImage(&app->GetTexture(TEX_SliderRail), kU, kV);
        m_sliders[i]->SetThumbImage(&app->GetTexture(TEX_Button1), kU, kV);
        AddOwnedChild(m_sliders[i]);
    }
    m_mute = MakeCheckbox(0.5f, "Mute");
    m_fullscreen = MakeCheckbox(0.6f, "Full Screen");
    m_help = MakeCheckbox(0.7f, "In Game Help");
    m_help->SetChecked(true);
    m_back = MakeMenuButton(app, 0.35f, 0.8f, 0.3f, 0.1f, "Back");
    m_back->SetShortcut(VK_ESCAPE);
    AddOwnedChild(m_back);
    // The comfort choices have a page of their own.
    m_more = MakeMenuButton(app, 0.7f, 0.8f, 0.2f, 0.1f, "More");
    AddOwnedChild(m_more);
    m_comfort = new ComfortPage();
    // The page gets a callback to return to the first page, so it needs no knowledge of this menu.
    m_comfort->Create(app, [this] { ShowPage(false); });
    AddOwnedChild(m_comfort);
    m_comfort->Hide();
}

// Showing the menu shows every child: the page it is on stays the one seen.
void OptionsMenu::OnShow() {
    if (m_comfort != nullptr)
        ShowPage(m_onComfortPage);
}

void OptionsMenu::ShowPage(bool comfort) {
    m_onComfortPage = comfort;
    for (Nidget* child : GetChildren()) {
        if (child == m_background)
            continue;
        // A child is shown when "is it the comfort page" matches the page wanted. With comfort
        // false, a slider gives false == false and is shown, while the comfort page gives true ==
        // false and is hidden.
        if ((child == m_comfort) == comfort)
            child->Show();
        else
            child->Hide();
    }
}

// The title and pause menus each call this when they are attached, so Back leads to the one that
// was on screen last. The transition lives in the button; OnClick does only the saving.
void OptionsMenu::SetReturnScreen(Nidget* screen) {
    m_back->SetTransition(screen, this, 720.0f, -1, 2, 0);
}

void OptionsMenu::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    // Each opening starts on the first page, even if the menu was left from the comfort page.
    ShowPage(false);
    if (const SoundEngine* engine = m_app->GetSoundEngine()) {
        // Sliders hold 1 minus the volume, so a volume of 0.8 puts the slider at 0.2.
        // OnValueChanged must use the same inversion, or the volumes would flip on the first drag.
        // Without an engine the sliders and the mute box keep what they had.
        m_sliders[SLIDER_Master]->SetValue(1.0f - engine->GetMasterVolume());
        m_sliders[SLIDER_Music]->SetValue(1.0f - engine->GetMusicVolume());
        m_sliders[SLIDER_Effects]->SetValue(1.0f - engine->GetEffectsVolume());
        m_mute->SetChecked(engine->IsMuted());
    }
    // A tick that was never confirmed is dropped here, as the box goes back to the last confirmed
    // choice.
    m_fullscreen->SetChecked(m_confirmedFullscreen);
    // The box is ticked if even one help page is still unseen, but clicking it marks all the pages
    // together.
    m_help->SetChecked(AnyHelpUnseen());
}

void OptionsMenu::Draw(float) {
    m_background->SetAlpha(m_alpha);
}

// The menu draws nothing itself; it passes its alpha to the background when
// it draws, so a change of alpha changes the whole screen.
bool OptionsMenu::GetLook(NidgetLook* look) const {
    look->box = {0.0f, 0.0f, 1.0f, 1.0f};
    look->Mix(m_alpha);
    return true;
}

// A slider's value runs opposite to its volume: full volume at the top.
void OptionsMenu::OnValueChanged(Nidget* sender) {
    SoundEngine* engine = m_app->GetSoundEngine();
    if (engine == nullptr)
        return;
    if (sender == m_sliders[SLIDER_Master]) {
        engine->SetMasterVolume(1.0f - m_sliders[SLIDER_Master]->GetValue());
    } else if (sender == m_sliders[SLIDER_Music]) {
        engine->SetMusicVolume(1.0f - m_sliders[SLIDER_Music]->GetValue());
    } else if (sender == m_sliders[SLIDER_Effects]) {
        engine->SetEffectsVolume(1.0f - m_sliders[SLIDER_Effects]->GetValue());
        // A sound at the new level lets the player hear the effects volume while setting it.
        engine->PlaySound(m_app->GetSoundBuffer(SOUND_Pop), 1.0f, 1.0f);
    }
}

// The box's state is read as the player's new choice. SetFullscreen's result is not looked at
// here: if the window could not switch, the box still differs from IsFullscreen, and OnClick finds
// that when Back is pressed.
void OptionsMenu::ChildMouseDown(int, Nidget* child) {
    SoundEngine* engine = m_app->GetSoundEngine();
    if (child == m_mute && engine != nullptr)
        engine->SetMuted(m_mute->IsChecked());
    else if (child == m_fullscreen)
        m_app->SetFullscreen(m_fullscreen->IsChecked());
    else if (child == m_help)
        SetAllHelpSeen(!m_help->IsChecked());
}

void OptionsMenu::Confirm() {
    m_confirmedMute = m_mute->IsChecked();
    m_confirmedFullscreen = m_fullscreen->IsChecked();
}

// Both the box and the confirmed value change. With the box alone, the next Attach would put the
// old choice back; with the value alone, Confirm would overwrite it from the stale box.
void OptionsMenu::ShowFullscreen(bool fullscreen) {
    m_confirmedFullscreen = fullscreen;
    m_fullscreen->SetChecked(fullscreen);
}

void OptionsMenu::KeepChanges() {
    Confirm();
    m_app->SaveOptions();
}

void OptionsMenu::OnClick(int, Nidget* sender) {
    if (sender == m_more)
        ShowPage(true);
    if (sender != m_back)
        return;
    // Confirm has to come before the comparison and the save, so that both work with the box as it
    // stands now.
    Confirm();
    // The window switches as soon as the box is ticked; only where it could
    // not is the choice left for the next start.
    if (m_confirmedFullscreen != m_app->IsFullscreen()) {
        m_app->ShowMessage(MessageBoxRequest{
            "You will need to restart the application for the changes to the graphics to take "
            "effect.",
            "Restart Needed", MessageBoxButtons::Ok, MessageBoxIcon::Information});
    }
    m_app->SaveOptions();
}
