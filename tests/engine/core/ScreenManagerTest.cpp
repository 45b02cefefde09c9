/*
 * Drives a ScreenManager through a test application and checks which nidgets it registers,
 * updates, hovers and hands input to. The probes write events such as "a.KeyUp(27)" into a shared
 * log, and a test compares the log with the exact order it expects. Changes to the set of screens
 * are queued by AddScreen and RemoveScreen and take effect at ApplyPending or at the end of a
 * Frame, while Register and Unregister work at once. Since setup and hovering also write to the
 * log, tests empty it with Take just before the call they examine.
 */
#include "core/ScreenManager.h"
#include "ProbeNidget.h"
#include "TestApp.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class Screens : public ::testing::Test {
protected:
    // The window is 1000 by 500, so a nidget at 0.2 across and 0.2 down starts at pixel (200,
    // 100). The reference sm points into app, so app must stay declared before it.
    Screens() : app(1000, 500), sm(*app.GetScreenManager()) {}
    // Hover as the frame does, with the mouse at pixel (x, y).
    void HoverAt(int x, int y) {
        // Hover needs the system cursor hidden, for a visible one means the pointer is outside the
        // window. The time step of zero keeps the hover pass from moving time on.
        app.SetOsCursorVisible(false);
        app.SetMouse(x, y);
        sm.Frame(0.0f, false);
    }
    // Registers a screen as a frame's apply point does, laid out.
    void Enter(Nidget* screen) {
        sm.AddScreen(screen);
        sm.ApplyPending();
    }
    // Hands over what was logged since the last call and leaves the log empty, so that each check
    // sees only its own events.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    TestApp app;
    ScreenManager& sm;
    std::vector<std::string> log;
};

// A screen whose Update replaces itself by another screen.
class SelfReplacing : public ProbeNidget {
public:
    using ProbeNidget::ProbeNidget;
    // Logs its own update first, then asks for the swap while the manager is still walking its
    // registered nidgets. Clearing next makes the request happen once, however many frames follow.
    void Update(float dt) override {
        ProbeNidget::Update(dt);
        if (next) {
            GetManager()->RemoveScreen(this);
            GetManager()->AddScreen(next);
            next = nullptr;
        }
    }
    Nidget* next = nullptr;
};

} // namespace

TEST_F(Screens, RegistersTheWholeTreeDepthFirst) {
    ProbeNidget screen(&log, "screen"), a(&log, "a"), a1(&log, "a1"), b(&log, "b");
    screen.AddChild(&a);
    a.AddChild(&a1);
    screen.AddChild(&b);
    sm.AddScreen(&screen);
    EXPECT_FALSE(sm.IsRegistered(&screen)); // deferred to the apply point
    EXPECT_TRUE(sm.ApplyPending());
    // Depth first means a1 comes before b, although b is a direct child of the screen and a1 a
    // grandchild.
    const std::vector<Nidget*> order = {&screen, &a, &a1, &b};
    EXPECT_EQ(sm.GetRegistered(), order);
    EXPECT_EQ(screen.GetManager(), &sm);
    EXPECT_TRUE(screen.IsLayoutValid());

    sm.RemoveScreen(&screen);
    sm.ApplyPending();
    EXPECT_TRUE(sm.GetRegistered().empty());
    // Children are detached before their parent.
    const auto events = Take();
    std::vector<std::string> detaches;
    // The log also holds events from registration, so only the detaches are kept for the
    // comparison.
    std::copy_if(events.begin(), events.end(), std::back_inserter(detaches),
                 [](const std::string& e) { return e.find("Detach") != std::string::npos; });
    EXPECT_EQ(detaches,
              (std::vector<std::string>{"a1.Detach", "a.Detach", "b.Detach", "screen.Detach"}));
}

TEST_F(Screens, AScreenReplacingItselfTakesEffectAtTheEndOfTheFrame) {
    SelfReplacing first(&log, "first", 0, 0, 1, 1);
    ProbeNidget second(&log, "second", 0, 0, 1, 1), later(&log, "later", 0, 0, 1, 1);
    first.next = &second;
    // Register is immediate, which puts both screens in the update pass of the very next frame.
    sm.Register(&first);
    sm.Register(&later);
    sm.Frame(0.016f, false);
    const auto events = Take();
    // The rest of the update pass still ran over the old registration.
    EXPECT_NE(std::find(events.begin(), events.end(), "later.Update"), events.end());
    // The second screen was only queued during the pass, so it gets no update in the frame that
    // adds it.
    EXPECT_EQ(std::find(events.begin(), events.end(), "second.Update"), events.end());
    EXPECT_FALSE(sm.IsRegistered(&first));
    EXPECT_TRUE(sm.IsRegistered(&second));
    // Removals are applied before additions: the new screen is on top.
    EXPECT_EQ(sm.GetRegistered().back(), &second);
}

TEST_F(Screens, ReaddingARegisteredScreenChangesNothingButRelayouts) {
    ProbeNidget screen(&log, "screen", 0.1f, 0.1f, 0.5f, 0.5f);
    sm.Register(&screen);
    // The layout is made invalid first, otherwise finding it valid afterwards would prove nothing.
    screen.InvalidateLayout();
    sm.AddScreen(&screen);
    EXPECT_TRUE(sm.ApplyPending());
    EXPECT_EQ(sm.GetRegistered().size(), 1u);
    EXPECT_TRUE(screen.IsLayoutValid());
    // The queue was emptied by the call above, and with nothing to apply the answer is false.
    EXPECT_FALSE(sm.ApplyPending());
}

TEST_F(Screens, RemovingAndAddingMovesAScreenToTheTop) {
    ProbeNidget a(&log, "a"), b(&log, "b");
    sm.Register(&a);
    sm.Register(&b);
    sm.RemoveScreen(&a);
    sm.AddScreen(&a);
    sm.ApplyPending();
    // The list goes from {a, b} to {b} and then {b, a}: the removal really happens, and the
    // addition appends at the end.
    EXPECT_EQ(sm.GetRegistered(), (std::vector<Nidget*>{&b, &a}));
    EXPECT_FALSE(sm.IsOnlyTopLevel(&a));
}

TEST_F(Screens, HoverPicksTheLastRegisteredHitAndRespectsCircles) {
    // Everything overlaps the full-size nidget registered first, so the hit must be searched from
    // the last registered backwards. The hidden and the disabled one cover the whole window above
    // "over" and would win every point if they were not skipped.
    ProbeNidget under(&log, "under", 0, 0, 1, 1);
    ProbeNidget over(&log, "over", 0.2f, 0.2f, 0.4f, 0.4f); // pixels 200..600 x 100..300
    ProbeNidget hidden(&log, "hidden", 0, 0, 1, 1);
    ProbeNidget disabled(&log, "disabled", 0, 0, 1, 1);
    ProbeNidget round(&log, "round", 0.7f, 0.6f, 0.2f, 0.4f); // pixels 700..900 x 300..500
    round.SetCircleHitArea(0.2f);                             // radius 100 px
    sm.Register(&under);
    sm.Register(&over);
    sm.Register(&hidden);
    sm.Register(&disabled);
    sm.Register(&round);
    hidden.Hide();
    disabled.Disable();
    sm.Relayout(1000, 500);
    // The circle is centred on (800, 400). Point (705, 305) is 95 pixels off both ways, about 134
    // from the centre and so outside the radius, while (890, 400) is 90 away and inside. The last
    // point lies beyond the window and hits nothing.
    const struct {
        int x, y;
        Nidget* hovered;
    } cases[] = {
        {300, 200, &over},  {200, 100, &over},    {600, 300, &over}, // edges are inside
        {601, 300, &under}, {50, 450, &under},    {800, 400, &round},
        {705, 305, &under}, // the circle's rectangle corner is not the circle
        {890, 400, &round}, {1001, 501, nullptr},
    };
    for (const auto& c : cases) {
        HoverAt(c.x, c.y);
        EXPECT_EQ(sm.GetHovered(), c.hovered) << c.x << "," << c.y;
    }
}

TEST_F(Screens, PressesReachTheHoveredNidgetAndItsAncestors) {
    // In pixels the button spans 100..200 by 50..100 and the other 600..700 by 300..350, so the
    // two hover points below are their centres.
    ProbeNidget screen(&log, "screen", 0, 0, 1, 1), panel(&log, "panel", 0, 0, 0.5f, 0.5f),
        button(&log, "button", 0.1f, 0.1f, 0.1f, 0.1f),
        other(&log, "other", 0.6f, 0.6f, 0.1f, 0.1f);
    screen.AddChild(&panel);
    panel.AddChild(&button);
    screen.AddChild(&other);
    Enter(&screen);
    HoverAt(150, 75);
    Take();
    sm.MouseDown(0);
    // Each ancestor is told which of its own children the press came through: the screen hears of
    // the panel, not of the button.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"button.MouseDown(0)", "panel.ChildMouseDown(button)",
                                        "screen.ChildMouseDown(panel)"}));
    HoverAt(650, 325); // released over another nidget: still reaches the pressed one
    Take();
    sm.MouseUp(0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"button.MouseUp(0)", "panel.ChildMouseUp(button)",
                                                "screen.ChildMouseUp(panel)"}));
    sm.MouseUp(0); // nothing pressed any more
    EXPECT_TRUE(Take().empty());
}

TEST_F(Screens, ThePointerLeavingCancelsHeldPresses) {
    ProbeNidget screen(&log, "screen", 0, 0, 1, 1), button(&log, "button", 0, 0, 0.5f, 0.5f);
    screen.AddChild(&button);
    Enter(&screen);
    HoverAt(100, 100);
    sm.MouseDown(2);
    Take();
    // Showing the system cursor is how the application says that the pointer has left.
    app.SetOsCursorVisible(true);
    sm.Frame(0.0f, false);
    const auto events = Take();
    // The cancel comes before anything else the frame logs, and only these first two entries are
    // fixed here.
    EXPECT_EQ(events[0], "button.CancelPress");
    EXPECT_EQ(events[1], "screen.ChildPressCancelled(button)");
    EXPECT_EQ(sm.GetHovered(), nullptr);
    // The cancelled press is forgotten, so the late release of the same button reaches nobody.
    sm.MouseUp(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Screens, KeyDownGoesToFocusAndKeyUpToTheFirstVisibleTakerInReach) {
    ProbeNidget a(&log, "a", 0.0f, 0, 0.2f, 0.2f), b(&log, "b", 0.3f, 0, 0.2f, 0.2f),
        c(&log, "c", 0.6f, 0, 0.2f, 0.2f), hidden(&log, "hidden", 0.0f, 0.5f, 0.2f, 0.2f);
    hidden.takesKeyUp = true;
    b.takesKeyUp = true;
    for (ProbeNidget* n : {&hidden, &a, &b, &c})
        sm.Register(n);
    sm.Relayout(1000, 500);
    hidden.Hide();
    Take();
    sm.KeyDown('Q'); // no focus: nobody
    EXPECT_TRUE(Take().empty());
    sm.KeyUp(27);
    // The key up is offered in registration order. The hidden nidget is passed over though it
    // would take the key, a declines, b takes it, and c is never asked.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.KeyUp(27)", "b.KeyUp(27)"}));
    // A panel opened over b: its shortcut waits until b is in reach again.
    ProbeNidget cover(&log, "cover", 0.25f, 0, 0.3f, 0.3f);
    c.takesKeyUp = true;
    // The cover spans pixels 250..550 by 0..150 and hides all of b, which spans 300..500 by
    // 0..100. With b out of reach the key goes on from a to c.
    sm.Register(&cover);
    sm.Relayout(1000, 500);
    Take();
    sm.KeyUp(27);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.KeyUp(27)", "c.KeyUp(27)"}));
    sm.Unregister(&cover);
    Take();
    sm.SetFocus(&c);
    sm.KeyDown('Q');
    // Without shift the letter arrives in lower case: 'Q' is 81 and becomes 113.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.KeyDown(113)"}));
}

TEST_F(Screens, ShiftDecidesLetterCase) {
    ProbeNidget a(&log, "a");
    sm.Register(&a);
    sm.SetFocus(&a);
    sm.KeyDown('A');
    sm.KeyDown('5');
    // Key 16 is shift. It is delivered as a key itself and also changes the letters after it: 'A'
    // gives 97 before it and 65 while it is held, and 'Z' gives 122 once it is up. The digit stays
    // 53.
    sm.KeyDown(16);
    sm.KeyDown('A');
    sm.KeyUp(16);
    sm.KeyDown('Z');
    const auto events = Take();
    const std::vector<std::string> downs = {"a.KeyDown(97)", "a.KeyDown(53)", "a.KeyDown(16)",
                                            "a.KeyDown(65)", "a.KeyDown(122)"};
    std::vector<std::string> got;
    std::copy_if(events.begin(), events.end(), std::back_inserter(got),
                 [](const std::string& e) { return e.find("KeyDown") != std::string::npos; });
    EXPECT_EQ(got, downs);
}

TEST_F(Screens, PauseAndResumeReachEveryRegisteredNidget) {
    ProbeNidget screen(&log, "screen"), child(&log, "child");
    screen.AddChild(&child);
    sm.Register(&screen);
    Take();
    sm.PauseAll();
    sm.ResumeAll();
    // Each call goes through the whole registration, parents before children, before the next call
    // starts.
    EXPECT_EQ(Take(), (std::vector<std::string>{"screen.OnPause", "child.OnPause",
                                                "screen.OnResume", "child.OnResume"}));
}

namespace {

// A probe with a name for the frame log's record of screens.
class NamedScreen : public ProbeNidget {
public:
    NamedScreen(std::vector<std::string>* log, const char* name)
        : ProbeNidget(log, name), name(name) {}
    const char* GetScreenName() const override { return name; }
    const char* name;
};

} // namespace

// What a frame shows, by name: the named screens and pages that are shown,
// in the order they were registered; a page under a hidden parent is not
// shown, nor a screen removed.
TEST_F(Screens, DescribesTheNamedScreensShown) {
    NamedScreen game(&log, "game"), pause(&log, "pause menu"), help(&log, "help");
    ProbeNidget part(&log, "part");
    game.AddChild(&part);
    // The help page hangs below a nidget without a screen name, so the search must go through
    // unnamed parents to find it.
    part.AddChild(&help);
    Enter(&game);
    Enter(&pause);
    sm.Frame(0.0f, false);
    EXPECT_EQ(sm.DescribeScreens(), "game, help, pause menu");
    // Only the parent is hidden, yet the page below it must drop out of the description as well.
    part.Hide();
    EXPECT_EQ(sm.DescribeScreens(), "game, pause menu");
    sm.RemoveScreen(&pause);
    sm.ApplyPending();
    EXPECT_EQ(sm.DescribeScreens(), "game");
}
