// The keyboard focus: where it may go (what the mouse could press now), the
// order Tab walks, the way the arrows go, Return pressing what is on top at
// the focus's centre, a nidget that takes the arrows itself, and the focus
// hiding when the mouse moves.
#include "ProbeNidget.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

namespace {

class Focusable : public ProbeNidget {
public:
    using ProbeNidget::ProbeNidget;
    bool IsFocusable() const override { return true; }
    bool FocusKey(int key, bool shift) override {
        if (!takesArrows || (key != VK_LEFT && key != VK_RIGHT))
            return false;
        Log("FocusKey", std::to_string(key) + (shift ? "+shift" : ""));
        return true;
    }
    bool takesArrows = false;
};

class KeyFocus : public ::testing::Test {
protected:
    KeyFocus() : app(1000, 500), sm(*app.GetScreenManager()) {
        // Two rows of two, a little out of line, and one off to the right.
        for (Focusable* n : {&topLeft, &topRight, &bottomLeft, &bottomRight, &far})
            sm.Register(n);
        Lay();
    }
    void Lay() {
        sm.Relayout(1000, 500);
        app.SetMouse(990, 490);
        sm.Frame(0.0f, false);
        log.clear();
    }
    void Key(int vk) {
        sm.KeyDown(vk);
        sm.KeyUp(vk);
    }
    // What the nidgets heard, but for the shortcuts offered to all of them.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const std::string& line : log)
            if (line.find(".KeyUp(") == std::string::npos)
                heard.push_back(line);
        return heard;
    }
    TestApp app;
    ScreenManager& sm;
    std::vector<std::string> log;
    Focusable topLeft{&log, "topLeft", 0.1f, 0.1f, 0.2f, 0.1f};
    Focusable topRight{&log, "topRight", 0.4f, 0.11f, 0.2f, 0.1f};
    Focusable bottomLeft{&log, "bottomLeft", 0.1f, 0.4f, 0.2f, 0.1f};
    Focusable bottomRight{&log, "bottomRight", 0.4f, 0.4f, 0.2f, 0.1f};
    Focusable far{&log, "far", 0.8f, 0.45f, 0.1f, 0.1f};
};

} // namespace

TEST_F(KeyFocus, TabWalksInReadingOrderAndTheArrowsGoToTheNearestThatWay) {
    EXPECT_EQ(sm.GetKeyFocus(), nullptr);
    Key(VK_TAB); // the first key only shows the focus
    EXPECT_EQ(sm.GetKeyFocus(), &topLeft);
    const std::vector<Nidget*> order = {&topRight, &bottomLeft, &bottomRight, &far, &topLeft};
    for (Nidget* next : order) {
        Key(VK_TAB);
        EXPECT_EQ(sm.GetKeyFocus(), next);
    }
    sm.KeyDown(VK_SHIFT);
    Key(VK_TAB);
    sm.KeyUp(VK_SHIFT);
    EXPECT_EQ(sm.GetKeyFocus(), &far);
    const struct {
        int key;
        Nidget* to;
    } steps[] = {{VK_LEFT, &bottomRight}, {VK_UP, &topRight},     {VK_UP, &topRight},
                 {VK_LEFT, &topLeft},     {VK_DOWN, &bottomLeft}, {VK_RIGHT, &bottomRight}};
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(sm.GetKeyFocus(), step.to) << step.key;
    }
}

TEST_F(KeyFocus, ReturnAndSpacePressWhatIsOnTopAndCoveredNidgetsAreOutOfReach) {
    Key(VK_RETURN); // shows the focus
    Key(VK_RETURN);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"topLeft.MouseDown(0)", "topLeft.MouseUp(0)"}));
    // A panel over the top row: the focus leaves it, and neither Tab nor the
    // arrows go back under the panel.
    ProbeNidget panel(&log, "panel", 0.0f, 0.0f, 0.7f, 0.3f);
    sm.Register(&panel);
    Lay();
    EXPECT_EQ(sm.GetKeyFocus(), &bottomLeft);
    Key(VK_UP);
    EXPECT_EQ(sm.GetKeyFocus(), &bottomLeft);
    for (int i = 0; i < 4; ++i) {
        Key(VK_TAB);
        EXPECT_NE(sm.GetKeyFocus(), &topLeft);
        EXPECT_NE(sm.GetKeyFocus(), &topRight);
    }
    sm.Unregister(&panel);
    while (sm.GetKeyFocus() != &far)
        Key(VK_TAB);
    sm.Unregister(&far); // the focused one leaves: the focus goes to the first
    sm.Frame(0.0f, false);
    EXPECT_EQ(sm.GetKeyFocus(), &topLeft);
}

TEST_F(KeyFocus, ANidgetTakesTheArrowsItUsesAndTheMouseHidesTheFocus) {
    topLeft.takesArrows = true;
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    sm.KeyDown(VK_SHIFT);
    Key(VK_LEFT);
    sm.KeyUp(VK_SHIFT);
    Key(VK_DOWN); // not taken: the focus moves
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"topLeft.FocusKey(39)", "topLeft.FocusKey(37+shift)"}));
    EXPECT_EQ(sm.GetKeyFocus(), &bottomLeft);
    app.SetMouse(10, 10);
    sm.Frame(0.0f, false);
    EXPECT_EQ(sm.GetKeyFocus(), nullptr);
    Key(VK_RIGHT); // shows it again where it was
    EXPECT_EQ(sm.GetKeyFocus(), &bottomLeft);
}
