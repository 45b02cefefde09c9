/*
 * Checks how a tree of nidgets passes alpha and visibility down, runs and drops its effects, and
 * turns its layout into hit areas. Effects are made with new and deleted by the nidget that holds
 * them, so the tests follow them through a string log. CountdownEffect writes its updates and its
 * deletion there and LogDone adds the finish callback, so comparing the whole log also fixes their
 * order. Particles log nothing and are told apart by their x.
 */
#include "ProbeNidget.h"
#include "TestApp.h"
#include "widgets/Effect.h"

#include <gtest/gtest.h>

namespace {

// An effect that finishes after a set number of updates and logs its life.
class CountdownEffect : public Effect {
public:
    CountdownEffect(std::vector<std::string>* log, std::string name, int updates)
        : Effect(0, 0), m_log(log), m_name(std::move(name)), m_left(updates) {}
    ~CountdownEffect() override { m_log->push_back(m_name + ".deleted"); }
    bool Update(float) override {
        m_log->push_back(m_name + ".Update");
        // True means finished: an effect started at 1 ends in its first update, one started at 2
        // in its second.
        return --m_left <= 0;
    }
    void Draw(float) override {}

private:
    std::vector<std::string>* m_log;
    std::string m_name;
    int m_left;
};

// A particle that lives as long as it is let.
class Particle : public Effect {
public:
    // The number is kept as x, so GetX tells later which particles are left.
    explicit Particle(int number) : Effect(static_cast<float>(number), 0) {}
    bool Update(float) override { return false; }
    void Draw(float) override {}
    bool IsParticle() const override { return true; }
};

// Travels to LogDone as a void pointer, so it must stay alive until the effect it was set on has
// finished.
struct CallbackArgs {
    std::vector<std::string>* log;
    const char* name;
};

void LogDone(void* p) {
    auto* args = static_cast<CallbackArgs*>(p);
    args->log->push_back(std::string(args->name) + ".callback");
}

} // namespace

TEST(Nidget, SetAlphaReachesDescendantsAndEffects) {
    std::vector<std::string> log;
    ProbeNidget screen(&log, "screen"), child(&log, "child"), grandchild(&log, "grandchild");
    screen.AddChild(&child);
    child.AddChild(&grandchild);
    auto* own = new CountdownEffect(&log, "own", 5);
    auto* childs = new CountdownEffect(&log, "childs", 5);
    screen.AddEffect(own);
    child.AddEffect(childs);
    EXPECT_EQ(own->GetAlpha(), 1.0f); // takes the owner's alpha when attached
    screen.SetAlpha(0.5f);
    EXPECT_EQ(child.GetAlpha(), 0.5f);
    EXPECT_EQ(grandchild.GetAlpha(), 0.5f);
    EXPECT_EQ(own->GetAlpha(), 0.5f);
    EXPECT_EQ(childs->GetAlpha(), 0.5f);
    EXPECT_EQ(own->GetOwner(), &screen);
}

TEST(Nidget, HideAndShowCoverTheWholeSubtree) {
    Nidget screen, child, grandchild;
    screen.AddChild(&child);
    child.AddChild(&grandchild);
    // Hidden by itself first: showing the screen uncovers it too, so a separate earlier Hide is
    // not remembered.
    grandchild.Hide();
    screen.Hide();
    EXPECT_TRUE(screen.IsHidden() && child.IsHidden() && grandchild.IsHidden());
    screen.Show();
    EXPECT_FALSE(screen.IsHidden() || child.IsHidden() || grandchild.IsHidden());
}

TEST(Nidget, FinishedEffectsAreRemovedWithTheirCallbackBeforeTheNextUpdates) {
    std::vector<std::string> log;
    Nidget n;
    CallbackArgs argsA{&log, "a"};
    auto* a = new CountdownEffect(&log, "a", 1);
    a->SetCallback(LogDone, &argsA);
    n.AddEffect(a);
    n.AddEffect(new CountdownEffect(&log, "b", 2));
    n.UpdateEffects(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "a.callback", "a.deleted", "b.Update"}));
    EXPECT_EQ(n.GetEffects().size(), 1u);
    log.clear();
    n.ClearEffects(); // no callbacks
    EXPECT_EQ(log, (std::vector<std::string>{"b.deleted"}));
}

TEST(Nidget, TheOldestParticlesGoPastTheMostANidgetCarries) {
    std::vector<std::string> log;
    Nidget n;
    constexpr int kMost = Nidget::kMaxParticles;
    // A long-lived effect among the particles, which is never dropped.
    n.AddEffect(new Particle(0));
    n.AddEffect(new CountdownEffect(&log, "sparkle", 1000));
    // With number 0 this makes kMost + 50 particles, so 50 have to go. The sparkle does not count
    // toward the limit, hence kMost + 1 effects after the update.
    for (int i = 1; i < kMost + 50; ++i)
        n.AddEffect(new Particle(i));
    n.UpdateEffects(0.02f);
    const auto& effects = n.GetEffects();
    ASSERT_EQ(effects.size(), static_cast<size_t>(kMost) + 1);
    EXPECT_EQ(log, (std::vector<std::string>{"sparkle.Update"})); // first now, still there
    EXPECT_EQ(effects[0]->GetX(), 0.0f);                          // the sparkle stays first
    EXPECT_FALSE(effects[0]->IsParticle());
    EXPECT_EQ(effects[1]->GetX(), 50.0f); // particles 0 to 49 went
    EXPECT_EQ(effects.back()->GetX(), static_cast<float>(kMost + 49));
    // One more takes the place of the oldest.
    n.AddEffect(new Particle(1000));
    // The newcomer pushes out number 50, which leaves 51 as the oldest.
    n.UpdateEffects(0.02f);
    EXPECT_EQ(effects.size(), static_cast<size_t>(kMost) + 1);
    EXPECT_EQ(effects[1]->GetX(), 51.0f);
    n.ClearEffects();
}

TEST(Nidget, LayoutAndLocalToScreenKeepCirclesRound) {
    TestApp app(1000, 500); // wider than tall: x is shortened by 500 / 1000
    Nidget n(0.2f, 0.1f, 0.4f, 0.6f);
    const auto shown = app.Show(n);
    float x = 0, y = 0;
    n.LocalToScreen(&x, &y, true);
    EXPECT_FLOAT_EQ(x, n.GetCentreX());
    EXPECT_FLOAT_EQ(y, n.GetCentreY());
    x = 1, y = 1;
    n.LocalToScreen(&x, &y, false);
    // With false the nidget's own position is left out: x is 0.5 * 0.4 plus half the width, y is
    // 0.6 plus half the height.
    EXPECT_FLOAT_EQ(x, 0.5f * 0.4f + 0.2f);
    EXPECT_FLOAT_EQ(y, 0.6f + 0.3f);
    // The radius counts in window heights: 0.25 * 500 is 125 pixels around the centre (0.4, 0.4),
    // which is pixel (400, 200).
    n.SetCircleHitArea(0.25f);
    n.Layout(1000, 500);
    EXPECT_TRUE(n.HitTest(400, 200)); // pixel centre
    EXPECT_TRUE(n.HitTest(400 + 125, 200));
    EXPECT_FALSE(n.HitTest(400 + 126, 200));
    EXPECT_FALSE(n.HitTest(205, 55)); // inside the rectangle, outside the circle
    // Moving does not move the hit area until the next layout.
    n.SetPosition(0.5f, 0.5f);
    EXPECT_TRUE(n.HitTest(400, 200));
    app.SetMouse(600, 300);
    // Unlike the hit area, this follows the new position at once: 600 / 1000 - 0.5 and 300 / 500 -
    // 0.5 are both 0.1.
    n.GetLocalMouse(&x, &y);
    EXPECT_FLOAT_EQ(x, 0.1f);
    EXPECT_FLOAT_EQ(y, 0.1f);
}
