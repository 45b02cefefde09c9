// Buttons, sliders, check boxes and text entry driven through the screen
// manager, as the mouse and keyboard drive them.
#include "GlWindow.h"
#include "ProbeNidget.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"
#include "widgets/PictureNidget.h"
#include "widgets/SliderNidget.h"
#include "widgets/TextEntryNidget.h"
#include "widgets/TextNidget.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class Controls : public ::testing::Test {
protected:
    Controls() : app(1000, 500) {
        GlWindow::Get();
        app.Init();
        app.Resize(1000, 500);
        app.SetOsCursorVisible(false);
    }
    void Show() {
        sm.AddScreen(&screen);
        sm.Frame(0.0f, false);
        log.clear();
    }
    // Moves the mouse to pixel (x, y) and runs a frame so hover follows.
    void MoveTo(int x, int y, float dt = 0.0f) {
        app.SetMouse(x, y);
        sm.Frame(dt, false);
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(log.begin(), log.end(), e));
    }

    TestApp app;
    ScreenManager& sm = *app.GetScreenManager();
    std::vector<std::string> log;
    ProbeNidget screen{&log, "screen", 0, 0, 1, 1};
};

} // namespace

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOverItselfOrItsLabel) {
    Button button(0.1f, 0.1f, 0.2f, 0.2f); // pixels 100..300 x 50..150
    ProbeNidget::SetName(&button, "button");
    ProbeNidget other(&log, "other", 0.6f, 0.6f, 0.2f, 0.2f);
    screen.AddChild(&button);
    screen.AddChild(&other);
    Show();
    MoveTo(200, 100);
    sm.MouseDown(0);
    EXPECT_TRUE(button.IsPressed());
    MoveTo(700, 400); // released over another nidget: no click
    sm.MouseUp(0);
    EXPECT_EQ(Count("screen.OnClick(0,button)"), 0);
    EXPECT_FALSE(button.IsPressed());

    MoveTo(200, 100);
    sm.MouseDown(0);
    sm.MouseUp(0);
    EXPECT_EQ(Count("screen.OnClick(0,button)"), 1);

    sm.MouseDown(2); // the right button is filtered out
    sm.MouseUp(2);
    EXPECT_EQ(Count("screen.OnClick(0,button)"), 1);
}

TEST_F(Controls, PressesOnTheLabelCountAsPressesOnTheButton) {
    Button button(0.1f, 0.1f, 0.2f, 0.2f);
    ProbeNidget::SetName(&button, "button");
    screen.AddChild(&button);
    Show();
    // Without a font the label has no size: give it a rectangle over the
    // button's centre (it is registered after the button, so on top).
    TextNidget* label = button.GetLabel();
    label->Nidget::SetPosition(0.15f, 0.15f);
    label->SetSize(0.1f, 0.1f);
    sm.Relayout(1000, 500);
    MoveTo(200, 100);
    ASSERT_EQ(sm.GetHovered(), label);
    EXPECT_TRUE(button.IsHovered());
    sm.MouseDown(0);
    EXPECT_TRUE(button.IsPressed());
    sm.MouseUp(0);
    EXPECT_EQ(Count("screen.OnClick(0,button)"), 1);
}

TEST_F(Controls, AShortcutClicksFromAnywhereAndTheFirstTakerConsumesIt) {
    Button first(0.1f, 0.1f, 0.1f, 0.1f), second(0.5f, 0.1f, 0.1f, 0.1f);
    ProbeNidget::SetName(&first, "first");
    ProbeNidget::SetName(&second, "second");
    first.SetShortcut(VK_ESCAPE);
    second.SetShortcut(VK_ESCAPE);
    screen.AddChild(&first);
    screen.AddChild(&second);
    Show();
    MoveTo(900, 450);
    sm.KeyUp(VK_ESCAPE);
    EXPECT_EQ(Count("screen.OnClick(0,first)"), 1);
    EXPECT_EQ(Count("screen.OnClick(0,second)"), 0);
    first.Hide(); // hidden nidgets get no keys
    sm.KeyUp(VK_ESCAPE);
    EXPECT_EQ(Count("screen.OnClick(0,second)"), 1);
}

TEST_F(Controls, AParentlessButtonStillStartsItsTransition) {
    Button button(0.1f, 0.1f, 0.2f, 0.2f);
    ProbeNidget next(&log, "next", 0, 0, 1, 1);
    button.SetTransition(&next, &button, 720, 5, ScreenManager::TRANS_Fade, 0);
    sm.AddScreen(&button);
    sm.Frame(0, false);
    MoveTo(200, 100);
    sm.MouseDown(0);
    sm.MouseUp(0);
    EXPECT_TRUE(sm.IsTransitionActive());
    EXPECT_EQ(Count("next.Prepare(5)"), 1);
}

TEST_F(Controls, TheButtonLookSwellsUnderTheMouseAndResetsWhenShown) {
    Button button(0.1f, 0.1f, 0.2f, 0.2f);
    screen.AddChild(&button);
    Show();
    MoveTo(200, 100, 0.02f);
    for (int i = 0; i < 3; ++i)
        MoveTo(200, 100, 0.02f); // 2.5 per second toward 1.2
    EXPECT_NEAR(button.GetCurrentScale(), 1.0f + 4 * 0.05f, 1e-5);
    EXPECT_NEAR(button.GetLabel()->GetScale(), button.GetCurrentScale(), 1e-6);
    MoveTo(200, 100, 1.0f);
    EXPECT_FLOAT_EQ(button.GetCurrentScale(), 1.2f); // lands exactly on the target
    sm.MouseDown(0);
    MoveTo(200, 100, 1.0f);
    EXPECT_FLOAT_EQ(button.GetCurrentScale(), 1.1f);
    button.Show();
    EXPECT_FLOAT_EQ(button.GetCurrentScale(), 1.0f);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(Controls, OverlayFramesAcceptOnlyValidIndices) {
    Button button(0, 0, 0.1f, 0.1f);
    const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    button.AddFrame(nullptr, u, v);
    button.AddFrame(nullptr, u, v);
    const struct { int index, expected; } cases[] = {{1, 1}, {2, 1}, {-2, 1}, {-1, -1}, {0, 0}};
    for (const auto& c : cases) {
        button.SetFrame(c.index);
        EXPECT_EQ(button.GetCurrentFrame(), c.expected) << c.index;
    }
}

TEST_F(Controls, ASliderStepsATenthPerClickAndFollowsADrag) {
    // 400 x 50 pixels; thumb 40 wide; travel 0.36 of the window.
    SliderNidget slider(0.1f, 0.2f, 0.4f, 0.1f, true);
    ProbeNidget::SetName(&slider, "slider");
    screen.AddChild(&slider);
    Show();
    slider.SetValue(0.5f);
    MoveTo(490, 125); // far right on the track
    sm.MouseDown(0);
    sm.MouseUp(0);
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.6f);
    EXPECT_EQ(Count("screen.OnValueChanged(slider)"), 1);
    for (int i = 0; i < 6; ++i) {
        sm.MouseDown(0);
        sm.MouseUp(0);
    }
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
    EXPECT_EQ(Count("screen.OnValueChanged(slider)"), 5); // none once it stays at 1

    // Drag the thumb (now at the right end) to the middle of the track.
    MoveTo(480, 125);
    sm.MouseDown(0);
    EXPECT_TRUE(slider.IsDragging());
    MoveTo(300, 125, 0.02f);
    EXPECT_NEAR(slider.GetValue(), (0.3f - 0.02f - 0.1f) / 0.36f, 1e-5);
    sm.MouseUp(0);
    EXPECT_FALSE(slider.IsDragging());
}

TEST_F(Controls, ACheckboxTogglesOnPressesOfItsPictureOrLabel) {
    CheckboxNidget box(0.1f, 0.1f, 0.05f, 0.1f, 0.01f, "Mute");
    box.Init();
    screen.AddChild(&box);
    Show();
    EXPECT_FALSE(box.IsChecked());
    MoveTo(125, 75); // on the picture, registered after the box itself
    sm.MouseDown(0);
    EXPECT_TRUE(box.IsChecked());
    sm.MouseUp(0);
    sm.MouseDown(0);
    EXPECT_FALSE(box.IsChecked());
    box.SetChecked(true);
    EXPECT_TRUE(box.IsChecked());
}

TEST_F(Controls, TextEntryReplacesItsPresetAndKeepsToItsLength) {
    TextEntryNidget entry("NAME", nullptr, 0.5f, 0.5f);
    entry.SetMaxLength(10);
    screen.AddChild(&entry);
    Show();
    sm.SetFocus(&entry);
    entry.SetReplaceOnNextKey(true);
    entry.BeginEditing();
    EXPECT_EQ(entry.GetCaret(), 4);
    sm.KeyDown('B'); // arrives as 'b' without Shift
    EXPECT_EQ(entry.GetText(), "b");
    for (const char* keys = "obby12345xyz"; *keys; ++keys)
        sm.KeyDown(*keys >= 'a' ? *keys - 32 : *keys);
    EXPECT_EQ(entry.GetText(), "bobby12345");
    sm.KeyDown(VK_LEFT);
    sm.KeyDown(VK_LEFT);
    sm.KeyDown('Q');
    EXPECT_EQ(entry.GetText(), "bobby12345"); // full, even with the caret moved
    sm.KeyDown(VK_BACK);
    EXPECT_EQ(entry.GetText(), "bobby1245");
    sm.KeyDown(VK_NUMPAD0 + 1); // keypad 1 arrives as 'a'
    EXPECT_EQ(entry.GetText(), "bobby12a45");
    sm.KeyDown(VK_RETURN);
    EXPECT_TRUE(entry.IsFinished());
    EXPECT_TRUE(entry.IsCaretHidden());
    sm.KeyDown(VK_BACK); // still edits until the owner ends editing
    EXPECT_EQ(entry.GetText(), "bobby1245");
}

TEST_F(Controls, BackspaceOrLeftClearsAStillSelectedPreset) {
    for (int key : {VK_BACK, VK_LEFT}) {
        TextEntryNidget entry("PRESET", nullptr, 0.5f, 0.5f);
        entry.SetMaxLength(10);
        entry.SetReplaceOnNextKey(true);
        entry.BeginEditing();
        entry.KeyDown(key);
        EXPECT_EQ(entry.GetText(), "") << key;
        EXPECT_EQ(entry.GetCaret(), 0);
        entry.KeyDown('x');
        EXPECT_EQ(entry.GetText(), "x");
    }
}
