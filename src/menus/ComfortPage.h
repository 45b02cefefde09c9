#pragma once
// The second page of the options: comfort and accessibility. Reduced
// motion, the block emblems at full strength, and large text on the help
// pages and the level summary. Each choice takes effect and is saved as soon
// as it is ticked; Back (or Escape) returns to the first page.
#include "widgets/Nidget.h"

#include <functional>

class Button;
class CheckboxNidget;
class MenuHost;
class Overlay;
class TextNidget;

class ComfortPage : public Nidget {
public:
    const char* GetScreenName() const override { return "comfort options"; }
    ComfortPage();
    ~ComfortPage() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    // Builds the page; back is called when the player leaves it.
    void Create(MenuHost* app, std::function<void()> back);
    // Shows the choices as they are now.
    void OnShow() override;
    void ChildMouseDown(int button, Nidget* child) override;
    void OnClick(int button, Nidget* sender) override;

    CheckboxNidget* GetReducedMotion() const { return m_reducedMotion; }
    CheckboxNidget* GetStrongEmblems() const { return m_strongEmblems; }
    CheckboxNidget* GetLargeText() const { return m_largeText; }
    Button* GetBack() const { return m_back; }

private:
    CheckboxNidget* MakeCheckbox(float y, const char* label);

    MenuHost* m_app = nullptr;
    std::function<void()> m_onBack;
    Overlay* m_panel = nullptr;
    TextNidget* m_title = nullptr;
    CheckboxNidget* m_reducedMotion = nullptr;
    CheckboxNidget* m_strongEmblems = nullptr;
    CheckboxNidget* m_largeText = nullptr;
    Button* m_back = nullptr;
};
