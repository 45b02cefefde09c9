// Frames that draw again only what changed, on a real hidden window: every
// such frame must leave the same pixels as drawing the whole frame would.
#include "ColourQuad.h"
#include "FrameCapture.h"
#include "GlWindow.h"
#include "TestApp.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "effects/FreeSparkle.h"
#include "media/CTexture.h"
#include "platform/SdlPlatform.h"
#include "widgets/Button.h"
#include "widgets/Effect.h"
#include "widgets/FocusFrame.h"
#include "widgets/PictureNidget.h"

#include <GL/gl.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kW = 320, kH = 240;

std::vector<unsigned char> Pattern(int size, unsigned char alpha) {
    std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const size_t p = i / 4;
        rgba[i] = static_cast<unsigned char>(p * 7);
        rgba[i + 1] = static_cast<unsigned char>(p / size * 13);
        rgba[i + 2] = static_cast<unsigned char>(90 + p % 50);
        rgba[i + 3] = alpha;
    }
    return rgba;
}

FrameCapture ReadFrame() {
    return FrameCapture::Read(kW, kH);
}

// A plain bar that stays put and counts how often it is drawn.
class CountedBar : public Effect {
public:
    explicit CountedBar(const ScreenBox& box) : Effect(box.left, box.top), m_box(box) {
        m_alpha = 1.0f;
    }
    bool Update(float) override { return false; }
    void Draw(float) override {
        ++draws;
        glDisable(GL_TEXTURE_2D);
        glColor4f(0.2f, 0.8f, 0.4f, 0.5f);
        glRectf(m_box.left, m_box.top, m_box.right, m_box.bottom);
    }
    bool GetBounds(ScreenBox* box) const override {
        *box = m_box;
        return true;
    }
    int draws = 0;

private:
    ScreenBox m_box;
};

// A title-screen-like frame: an opaque picture, a button that eases when
// hovered, homing sparkles with trails and particles, and the game's cursor.
class PartialRedraw : public ::testing::Test {
public:
    PartialRedraw() : window(GlWindow::Get(kW, kH)), app(kW, kH) {
        app.fake().keepsFrame = true;
        app.Init();
        app.Resize(kW, kH);
        app.SetOsCursorVisible(false);
        EffectRandom::Seed(11);
        const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
        const auto opaque = Pattern(64, 255), translucent = Pattern(16, 160);
        picture.LoadPixels(64, 64, opaque.data());
        sprite.LoadPixels(16, 16, translucent.data());
        background.SetTexture(&picture, u, v);
        background.SetOverClearedFrame(true);
        button.SetTexture(&sprite, u, v);
        screen.AddChild(&background);
        screen.AddChild(&holder);
        screen.AddChild(&button);
        sm.SetCursorTexture(&sprite);
    }
    ~PartialRedraw() override { sm.SetCursorTexture(nullptr); }

    void AddSparkles(int count) {
        for (int i = 0; i < count; ++i) {
            auto* sparkle = new FreeSparkle(EffectRandom::Unit(), EffectRandom::Unit(), 0.02f, 45,
                                            &sprite, FreeSparkle::MODE_Homing, false);
            sparkle->SetAlpha(1.0f);
            sparkle->SetTarget(EffectRandom::Unit(), EffectRandom::Unit());
            holder.AddEffect(sparkle);
        }
    }
    // A backdrop of the opaque picture and a button of the sprite, for a
    // test that makes a screen of its own.
    void Dress(PictureNidget& back, Button& front) {
        const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
        back.SetTexture(&picture, u, v);
        back.SetOverClearedFrame(true);
        front.SetTexture(&sprite, u, v);
    }
    // Draws the frame again whole, as it stands, and says whether the pixels
    // are the ones the last frame left.
    bool SameAsWhole() {
        const auto partial = ReadFrame();
        sm.RedrawWhole();
        sm.Frame(0.0f, true);
        EXPECT_TRUE(sm.WasDrawnWhole());
        return ReadFrame().LargestDifference(partial) <= 1;
    }

    GlWindow& window;
    TestApp app;
    ScreenManager& sm = *app.GetScreenManager();
    CTexture picture, sprite;
    Nidget screen{0, 0, 1, 1};
    PictureNidget background{0, 0, 1, 1};
    Nidget holder{0, 0, 0, 0};
    Button button{0.3f, 0.35f, 0.4f, 0.2f};
};

} // namespace

TEST_F(PartialRedraw, EveryFrameMatchesTheWholeFrame) {
    auto shown = app.Show(screen);
    AddSparkles(6);
    int partial = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The pointer crosses the button and leaves it: the button eases in
        // and out while the sparkles fly.
        app.SetMouse(20 + frame * 5, 100);
        sm.Frame(0.02f, false);
        partial += sm.GetRedrawnParts() > 0;
        ASSERT_TRUE(SameAsWhole()) << "frame " << frame;
    }
    EXPECT_GT(partial, 40);
}

TEST_F(PartialRedraw, AStillFrameDrawsNothingAndAChangeDrawsOnlyItsPart) {
    app.SetOsCursorVisible(true);
    auto shown = app.Show(screen);
    sm.Frame(0.02f, false); // whole: nothing to compare with yet
    EXPECT_TRUE(sm.WasDrawnWhole());
    for (int i = 0; i < 3; ++i) {
        sm.Frame(0.02f, false);
        EXPECT_FALSE(sm.WasDrawnWhole());
        EXPECT_EQ(sm.GetRedrawnParts(), 0u);
    }
    const auto still = ReadFrame();
    button.SetAlpha(0.5f);
    sm.Frame(0.02f, false);
    EXPECT_GT(sm.GetRedrawnParts(), 0u);
    EXPECT_GT(ReadFrame().LargestDifference(still), 1);
    EXPECT_TRUE(SameAsWhole());
    button.Hide();
    sm.Frame(0.02f, false);
    EXPECT_GT(sm.GetRedrawnParts(), 0u);
    EXPECT_TRUE(SameAsWhole());
}

TEST_F(PartialRedraw, FramesAreDrawnWholeWhenTheyCannotBeDrawnInParts) {
    ColourQuad unknown(0.1f, 0.1f, 0.2f, 0.2f, 1, 0, 0); // cannot say what it draws
    auto shown = app.Show(screen);
    AddSparkles(2);
    sm.Frame(0.02f, false);
    sm.Frame(0.02f, false);
    ASSERT_GT(sm.GetRedrawnParts(), 0u);
    const struct {
        const char* what;
        void (*change)(PartialRedraw&, ColourQuad&);
        void (*undo)(PartialRedraw&, ColourQuad&);
    } cases[] = {
        {"a nidget that cannot say",
         [](PartialRedraw& t, ColourQuad& q) {
             t.screen.AddChild(&q);
             t.sm.Register(&q);
         },
         [](PartialRedraw& t, ColourQuad& q) { t.sm.Unregister(&q); }},
        {"a new frame size", [](PartialRedraw& t, ColourQuad&) { t.sm.Relayout(kW, kH); },
         [](PartialRedraw&, ColourQuad&) {}},
        {"a host that does not keep its frame",
         [](PartialRedraw& t, ColourQuad&) { t.app.fake().keepsFrame = false; },
         [](PartialRedraw& t, ColourQuad&) { t.app.fake().keepsFrame = true; }},
        {"partial frames off", [](PartialRedraw& t, ColourQuad&) { t.sm.SetPartialRedraw(false); },
         [](PartialRedraw& t, ColourQuad&) { t.sm.SetPartialRedraw(true); }},
    };
    for (const auto& c : cases) {
        c.change(*this, unknown);
        sm.Frame(0.02f, false);
        EXPECT_TRUE(sm.WasDrawnWhole()) << c.what;
        c.undo(*this, unknown);
        sm.Frame(0.02f, false); // whole again: the last frame is not known
        sm.Frame(0.02f, false);
        EXPECT_GT(sm.GetRedrawnParts(), 0u) << c.what;
        EXPECT_TRUE(SameAsWhole()) << c.what;
    }
}

// An effect is drawn once a frame however many parts it reaches into, and
// still beneath what its nidget's followers draw over it.
TEST_F(PartialRedraw, AnEffectAcrossSeveralPartsIsDrawnOnceAFrame) {
    auto shown = app.Show(screen);
    // A cross of two translucent bars: above, across and below the middle
    // the changed rows span different columns, so the frame is drawn in
    // three parts and the upright bar reaches into all of them; the button
    // lies over it.
    auto* upright = new CountedBar({0.45f, 0.0f, 0.55f, 1.0f});
    holder.AddEffect(upright);
    holder.AddEffect(new CountedBar({0.0f, 0.45f, 1.0f, 0.55f}));
    app.SetMouse(5, 5);
    sm.Frame(0.02f, false); // whole
    for (int frame = 0; frame < 3; ++frame) {
        upright->draws = 0;
        sm.Frame(0.02f, false);
        EXPECT_FALSE(sm.WasDrawnWhole());
        EXPECT_GE(sm.GetRedrawnParts(), 3u);
        EXPECT_EQ(upright->draws, 1);
        EXPECT_TRUE(SameAsWhole());
    }
}

// A translucent bar that moves all over its own box, as a wheel whose
// blocks fall does, and counts how often it is drawn.
class RovingBar : public Nidget {
public:
    explicit RovingBar(const ScreenBox& box)
        : Nidget(box.left, box.top, box.right - box.left, box.bottom - box.top) {}
    bool GetLook(NidgetLook* look) const override {
        *look = NidgetLook{};
        look->box = {m_x, m_y, m_x + m_w, m_y + m_h};
        return true;
    }
    void GetMovingBoxes(std::vector<ScreenBox>* boxes) const override {
        boxes->push_back({m_x, m_y, m_x + m_w, m_y + m_h});
    }
    void Draw(float dt) override {
        ++draws;
        m_shade += dt;
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(m_shade, 0.3f, 1.0f - m_shade, 0.6f);
        glRectf(m_x, m_y, m_x + m_w, m_y + m_h);
    }
    int draws = 0;

private:
    float m_shade = 0.0f;
};

// A nidget that changes all over its box is drawn once a frame, like an
// effect, however many parts it reaches into, and still over what lies
// beneath it and under what follows it (the button).
TEST_F(PartialRedraw, ANidgetDrawnAgainAllOverIsDrawnOnceAFrame) {
    Nidget root{0, 0, 1, 1}, bars{0, 0, 0, 0};
    PictureNidget back{0, 0, 1, 1};
    RovingBar upright({0.45f, 0.0f, 0.55f, 1.0f});
    Button front{0.3f, 0.35f, 0.4f, 0.2f};
    Dress(back, front);
    for (Nidget* n : std::initializer_list<Nidget*>{&back, &upright, &bars, &front})
        root.AddChild(n);
    // Across the middle, so that the frame is drawn in three parts.
    bars.AddEffect(new CountedBar({0.0f, 0.45f, 1.0f, 0.55f}));
    auto shown = app.Show(root);
    app.SetMouse(5, 5);
    sm.Frame(0.02f, false); // whole
    for (int frame = 0; frame < 3; ++frame) {
        upright.draws = 0;
        sm.Frame(0.02f, false);
        EXPECT_FALSE(sm.WasDrawnWhole());
        EXPECT_GE(sm.GetRedrawnParts(), 3u);
        EXPECT_EQ(upright.draws, 1);
        EXPECT_TRUE(SameAsWhole());
    }
}

// A check box with the keyboard's focus draws its frame only inside the
// bounds it tells for a frame drawn in parts, and those hug the frame.
TEST_F(PartialRedraw, TheFocusFrameDrawsOnlyInsideItsBounds) {
    auto shown = app.Show(screen);
    sm.Frame(0.0f, true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    FocusFrame::DrawAround(button);
    const FrameCapture frame = ReadFrame();
    int left = kW, top = kH, right = -1, bottom = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t i = (size_t(kH - 1 - y) * kW + x) * 3; // bottom row first
            if (frame.rgb[i] == 0 && frame.rgb[i + 1] == 0 && frame.rgb[i + 2] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    const ScreenBox b = FocusFrame::Bounds(button);
    ASSERT_GE(right, 0);
    EXPECT_GE(left, int(b.left * kW) - 1);
    EXPECT_LE(right, int(b.right * kW) + 1);
    EXPECT_GE(top, int(b.top * kH) - 1);
    EXPECT_LE(bottom, int(b.bottom * kH) + 1);
    EXPECT_LE(left - b.left * kW, 1.0f);
    EXPECT_LE(b.right * kW - right, 2.0f);
}

// A nidget that, the first time it draws, gives another an effect far from
// its own box: the plan cannot have known of it.
class LateSpawner : public Nidget {
public:
    LateSpawner(Nidget& target, const ScreenBox& box)
        : Nidget(box.left, box.top, box.right - box.left, box.bottom - box.top), m_target(target) {}
    bool GetLook(NidgetLook* look) const override {
        *look = NidgetLook{};
        look->box = {m_x, m_y, m_x + m_w, m_y + m_h};
        return true;
    }
    void Draw(float) override {
        if (armed)
            m_target.AddEffect(new CountedBar({0.0f, 0.8f, 0.15f, 0.95f}));
        armed = false;
    }
    bool armed = false;

private:
    Nidget& m_target;
};

// An effect added while the frame draws is drawn only inside the frame's
// parts: outside them the pixels stay as the last frame left them.
TEST_F(PartialRedraw, AnEffectAddedWhileDrawingStaysInsideTheParts) {
    // The spawner draws before the nidget its effect goes to, which carries
    // one effect already; the button over both is the part drawn again.
    Nidget root{0, 0, 1, 1}, later{0, 0, 0, 0};
    PictureNidget back{0, 0, 1, 1};
    LateSpawner spawner(later, {0.3f, 0.35f, 0.7f, 0.55f});
    Button front{0.3f, 0.35f, 0.4f, 0.2f};
    Dress(back, front);
    for (Nidget* n : std::initializer_list<Nidget*>{&back, &spawner, &later, &front})
        root.AddChild(n);
    later.AddEffect(new CountedBar({0.4f, 0.4f, 0.5f, 0.5f})); // one it has from the start
    app.SetOsCursorVisible(true);
    auto shown = app.Show(root);
    sm.Frame(0.02f, false);
    sm.Frame(0.02f, false);
    const FrameCapture before = ReadFrame();
    spawner.armed = true;
    front.SetAlpha(0.5f);
    sm.Frame(0.02f, false);
    ASSERT_FALSE(sm.WasDrawnWhole());
    ASSERT_GT(sm.GetRedrawnParts(), 0u);
    ASSERT_EQ(later.GetEffects().size(), 2u);
    const FrameCapture after = ReadFrame();
    // Where the bar lies, far from the part, the pixels are as they were.
    for (int y = int(0.82f * kH); y < int(0.93f * kH); ++y)
        for (int x = 2; x < int(0.13f * kW); ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(kH - 1 - y) * kW + x) * 3 + c; // bottom row first
                ASSERT_EQ(after.rgb[i], before.rgb[i]) << x << "," << y;
            }
}

// The game draws in parts only where the driver is known to keep the back
// buffer through a swap: check that it does here.
TEST(BackBuffer, KeepsItsPixelsThroughASwapWhereTheDriverIsSaidTo) {
    GlWindow& window = GlWindow::Get(kW, kH);
    if (!SdlPlatform::BackBufferSurvivesSwap())
        GTEST_SKIP() << "this driver is not one known to keep it";
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
    window.Swap();
    EXPECT_EQ(window.ReadPixel(kW / 2, kH / 2), 0x00FF00u);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

// A picture that fills the frame keeps the frame as it drew it and draws that
// copy again, texel for pixel, while it looks the same: the same pixels as
// filtering the picture up to the frame once more. A change of its look draws
// the picture anew.
TEST_F(PartialRedraw, TheBackdropDrawnFromItsCopyLooksAsDrawnFromItsPicture) {
    auto shown = app.Show(background);
    sm.Frame(0.02f, false);
    const FrameCapture fromPicture = ReadFrame();
    glClear(GL_COLOR_BUFFER_BIT);
    sm.RedrawWhole();
    sm.Frame(0.02f, false);
    EXPECT_EQ(ReadFrame().LargestDifference(fromPicture), 0);
    background.SetColour(0.5f, 0.5f, 0.5f, 1.0f);
    sm.Frame(0.02f, false);
    const FrameCapture dimmed = ReadFrame();
    EXPECT_GT(dimmed.LargestDifference(fromPicture), 20);
    sm.RedrawWhole();
    sm.Frame(0.02f, false); // from the new copy
    EXPECT_EQ(ReadFrame().LargestDifference(dimmed), 0);
}
