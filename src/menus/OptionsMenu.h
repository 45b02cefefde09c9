#pragma once
// Volumes, mute, full screen and in-game help. Full screen switches at once;
// leaving with Back saves the options file and returns to whichever menu
// opened it.
#include "widgets/Nidget.h"

class Button;
class CheckboxNidget;
class ComfortPage;
class PictureNidget;
class MenuHost;
class SliderNidget;
class TextNidget;

class OptionsMenu : public Nidget {
public:
    const char* GetScreenName() const override { return "options"; }
    enum { SLIDER_Master, SLIDER_Music, SLIDER_Effects, kSliders };

    OptionsMenu();
    ~OptionsMenu() override;

    void Create(MenuHost* app);
    void SetReturnScreen(Nidget* screen);
    void Attach(ScreenManager* manager) override;
    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;
    void OnShow() override;
    void OnValueChanged(Nidget* sender) override;
    void ChildMouseDown(int button, Nidget* child) override;
    void OnClick(int button, Nidget* sender) override;

    bool GetConfirmedFullscreen() const { return m_confirmedFullscreen; }
    // The window switched by other means (a key): the choice follows it.
    void ShowFullscreen(bool fullscreen);
    // The window is closing while the menu is open: what was chosen is saved
    // as Back would save it (the restart notice is not shown).
    void KeepChanges();
    SliderNidget* GetSlider(int i) const { return m_sliders[i]; }
    CheckboxNidget* GetMute() const { return m_mute; }
    CheckboxNidget* GetFullscreen() const { return m_fullscreen; }
    CheckboxNidget* GetHelp() const { return m_help; }
    Button* GetBack() const { return m_back; }
    Button* GetMore() const { return m_more; }
    ComfortPage* GetComfortPage() const { return m_comfort; }

private:
    void Confirm();
    // The first page (the volumes and boxes) or the comfort page.
    void ShowPage(bool comfort);
    CheckboxNidget* MakeCheckbox(float y, const char* label);

    MenuHost* m_app = nullptr;
    PictureNidget* m_background = nullptr;
    TextNidget* m_labels[kSliders] = {};
    SliderNidget* m_sliders[kSliders] = {};
    CheckboxNidget* m_mute = nullptr;
    CheckboxNidget* m_fullscreen = nullptr;
    Button* m_more = nullptr;
    ComfortPage* m_comfort = nullptr;
    bool m_onComfortPage = false;
    CheckboxNidget* m_help = nullptr;
    Button* m_back = nullptr;
    bool m_confirmedMute = false;
    bool m_confirmedFullscreen = true;
};
