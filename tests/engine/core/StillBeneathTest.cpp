// What a nidget may keep of the frame beneath it: the planner's key of what
// lies beneath, and the copy of a rectangle of the frame taken in parts.
#include "FrameCapture.h"
#include "GlWindow.h"
#include "core/RedrawPlanner.h"
#include "core/RegionCopy.h"
#include "platform/FramebufferCalls.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// A small frame that is not square, so mixing up width and height would show in the results.
constexpr int kW = 320, kH = 240;

// A nidget whose look and moving boxes a test sets.
class LookNidget : public Nidget {
public:
    // The nidget itself fills the window. What the planner goes by is the separate box, which a
    // test may change between two plans.
    explicit LookNidget(ScreenBox at, bool wants = false)
        : Nidget(0, 0, 1, 1), box(at), wants(wants) {}
    bool GetLook(NidgetLook* look) const override {
        look->box = box;
        // The key stands for the look: a test changes it to say that the nidget would now be drawn
        // differently.
        look->key = key;
        return true;
    }
    // Appends to the list instead of replacing it, so boxes already gathered there are kept.
    void GetMovingBoxes(std::vector<ScreenBox>* boxes) const override {
        boxes->insert(boxes->end(), moving.begin(), moving.end());
    }
    bool WantsStillBeneath() const override { return wants; }
    ScreenBox box;
    uint64_t key = 1;
    std::vector<ScreenBox> moving;
    bool wants;
};

} // namespace

// Beneath the middle box: one nidget under it, one beside it, one over it.
// The middle box's copy may hold every tile its box touches (x 64..256,
// y 64..192 here), so what comes near those counts.
TEST(StillBeneath, TheKeyFollowsOnlyWhatIsDrawnBeneathAndStopsWhileItMoves) {
    const ScreenBox middle{0.3f, 0.3f, 0.7f, 0.7f};
    const ScreenBox inside{0.4f, 0.4f, 0.5f, 0.5f}, aside{0.85f, 0.85f, 0.95f, 0.95f};
    struct Case {
        const char* what;
        void (*change)(LookNidget& under, LookNidget& beside, LookNidget& over);
        bool still, sameKey;
    } cases[] = {
        {"nothing changes", [](LookNidget&, LookNidget&, LookNidget&) {}, true, true},
        {"what is over it changes", [](LookNidget&, LookNidget&, LookNidget& o) { o.key = 9; },
         true, true},
        {"what is beside it changes", [](LookNidget&, LookNidget& b, LookNidget&) { b.key = 9; },
         true, true},
        {"what is under it changes", [](LookNidget& u, LookNidget&, LookNidget&) { u.key = 9; },
         true, false},
        {"what is beside it comes within a pixel of those tiles",
         [](LookNidget&, LookNidget& b, LookNidget&) { b.box.left = b.box.top = 0.801f; }, true,
         false},
        {"what is under it moves there",
         [](LookNidget& u, LookNidget&, LookNidget&) {
             u.moving = {{0.45f, 0.45f, 0.5f, 0.5f}};
         },
         false, false},
        {"what is under it moves elsewhere",
         [](LookNidget& u, LookNidget&, LookNidget&) {
             u.moving = {{0.0f, 0.0f, 0.1f, 0.1f}};
         },
         true, true},
        {"what is over it moves there",
         [](LookNidget&, LookNidget&, LookNidget& o) {
             o.moving = {{0.45f, 0.45f, 0.5f, 0.5f}};
         },
         true, true},
    };
    const ScreenBox cursor{};
    for (const Case& c : cases) {
        LookNidget under({0, 0, 1, 1}), beside(aside), keeper(middle, true), over(inside);
        const std::vector<Nidget*> order{&under, &beside, &keeper, &over};
        RedrawPlanner planner;
        planner.Plan(order, &cursor, kW, kH);
        uint64_t before = 0, after = 0;
        ASSERT_TRUE(planner.FindStillBeneath(&keeper, &before)) << c.what;
        EXPECT_FALSE(planner.FindStillBeneath(&under, &after)) << "only a nidget that asks";
        c.change(under, beside, over);
        planner.Plan(order, &cursor, kW, kH);
        EXPECT_EQ(planner.FindStillBeneath(&keeper, &after), c.still) << c.what;
        if (c.still) {
            EXPECT_EQ(after == before, c.sameKey) << c.what;
        }
        planner.Forget();
        EXPECT_FALSE(planner.FindStillBeneath(&keeper, &after)) << c.what;
    }
}

// The copy taken and drawn both ways: with blits where the context has them,
// else with a texture copied into and drawn as quads.
class RegionCopyOnScreen : public ::testing::TestWithParam<bool> {
public:
    RegionCopyOnScreen() {
        GlWindow::Get(kW, kH);
        GlWindow::UseWindowUnits(kW, kH);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        if (GetParam() && !loaded.Load())
            ADD_FAILURE() << "the test window has framebuffer objects and blits";
    }
    const FramebufferCalls* Calls() const { return GetParam() ? &loaded : nullptr; }
    // Every pixel a different colour: a shaded square over a dark frame.
    static void DrawPattern() {
        glClearColor(0.1f, 0.05f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBegin(GL_QUADS);
        glColor3f(1, 0, 0);
        glVertex2f(0.1f, 0.1f);
        glColor3f(0, 1, 0);
        glVertex2f(0.9f, 0.15f);
        glColor3f(0, 0, 1);
        glVertex2f(0.85f, 0.9f);
        glColor3f(1, 1, 0);
        glVertex2f(0.15f, 0.85f);
        glEnd();
    }
    static void Scissor(const RegionCopy::Rect& r) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(r.x, kH - r.y - r.h, r.w, r.h);
    }
    static void ClearWhite() {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The frame holds the original's pixels inside the rectangle and white
    // everywhere else.
    static void ExpectOnlyInside(const FrameCapture& drawn, const FrameCapture& original,
                                 const RegionCopy::Rect& inside) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool in = x >= inside.x && x < inside.x + inside.w && y >= inside.y &&
                                y < inside.y + inside.h;
                const size_t i = (size_t(kH - 1 - y) * kW + x) * 3; // read bottom row first
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(drawn.rgb[i + c], in ? original.rgb[i + c] : 255) << x << "," << y;
            }
    }
    FramebufferCalls loaded;
};

INSTANTIATE_TEST_SUITE_P(BothWays, RegionCopyOnScreen, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Blitted" : "Textured"; });

// Taken in parts of a frame, the copy is whole only with all of them, and
// drawn back it gives its rectangle's pixels exactly and touches nothing
// else; under a scissor it draws only inside it.
TEST_P(RegionCopyOnScreen, TakenInPartsItIsWholeOnlyOnceEveryPixelIsTakenAndDrawsBackExactly) {
    DrawPattern();
    const FrameCapture original = FrameCapture::Read(kW, kH);
    const RegionCopy::Rect region = RegionCopy::PixelsOf(0.213f, 0.31f, 0.77f, 0.8f, kW, kH);
    EXPECT_EQ(region.x, 68);
    EXPECT_EQ(region.w, 247 - 68);
    RegionCopy copy;
    Scissor({0, 0, 150, kH});
    copy.Take(7, region, RegionCopy::DrawnPart(kW, kH), kH, Calls());
    EXPECT_FALSE(copy.Holds(7, region));
    Scissor({150, 0, kW - 150, 120});
    copy.Take(7, region, RegionCopy::DrawnPart(kW, kH), kH, Calls());
    EXPECT_FALSE(copy.Holds(7, region)) << "the lower right is still missing";
    Scissor({140, 100, kW - 140, kH - 100});
    copy.Take(7, region, RegionCopy::DrawnPart(kW, kH), kH, Calls());
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST)) << "taking leaves the scissor as it was";
    glDisable(GL_SCISSOR_TEST);
    ASSERT_TRUE(copy.Holds(7, region));
    EXPECT_FALSE(copy.Holds(8, region));
    EXPECT_FALSE(copy.Holds(7, RegionCopy::Rect{region.x, region.y, region.w - 1, region.h}));

    ClearWhite();
    copy.Draw(kW, kH);
    ExpectOnlyInside(FrameCapture::Read(kW, kH), original, region);

    const RegionCopy::Rect scissor{30, 150, 120, 60};
    ClearWhite();
    Scissor(scissor);
    copy.Draw(kW, kH);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST)) << "drawing leaves the scissor as it was";
    glDisable(GL_SCISSOR_TEST);
    ExpectOnlyInside(FrameCapture::Read(kW, kH), original, region.Intersection(scissor));

    ClearWhite();
    const RegionCopy::Rect piece{100, 90, 40, 200};
    copy.DrawPieces({piece, {0, 0, 10, 10}}, kW, kH);
    ExpectOnlyInside(FrameCapture::Read(kW, kH), original, region.Intersection(piece));

    // Taken under another key, what was held is forgotten.
    copy.Take(9, region, {0, 0, 100, kH}, kH, Calls());
    EXPECT_FALSE(copy.Holds(7, region));
    EXPECT_FALSE(copy.Holds(9, region));
}

// A frame drawn off screen (a framebuffer of its own, as a scaled window
// has) is copied from and drawn back into there, and the bindings of
// drawing and reading are left as they were.
TEST_P(RegionCopyOnScreen, TakesFromAndDrawsIntoTheFramebufferBoundNow) {
    FramebufferCalls calls; // for the frame, either way
    ASSERT_TRUE(calls.Load());
    GLuint colour = 0, frame = 0;
    calls.genRenderbuffers(1, &colour);
    calls.bindRenderbuffer(GL_RENDERBUFFER_EXT, colour);
    calls.renderbufferStorage(GL_RENDERBUFFER_EXT, GL_RGBA8, kW, kH);
    calls.genFramebuffers(1, &frame);
    calls.bindFramebuffer(GL_FRAMEBUFFER_EXT, frame);
    calls.framebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT,
                                  colour);
    ASSERT_EQ(calls.checkFramebufferStatus(GL_FRAMEBUFFER_EXT),
              GLenum(GL_FRAMEBUFFER_COMPLETE_EXT));
    auto read = [] {
        FrameCapture frame{kW, kH, std::vector<unsigned char>(size_t(kW) * kH * 3)};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kW, kH, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
        return frame;
    };
    DrawPattern();
    const FrameCapture original = read();
    const RegionCopy::Rect region{40, 30, 200, 150};
    RegionCopy copy;
    copy.Take(3, region, RegionCopy::DrawnPart(kW, kH), kH, Calls());
    ASSERT_TRUE(copy.Holds(3, region));
    ClearWhite();
    copy.Draw(kW, kH);
    GLint drawn = 0, readFrom = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING_EXT, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING_EXT, &readFrom);
    EXPECT_EQ(GLuint(drawn), frame);
    EXPECT_EQ(GLuint(readFrom), frame);
    ExpectOnlyInside(read(), original, region);
    calls.bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    calls.deleteFramebuffers(1, &frame);
    calls.deleteRenderbuffers(1, &colour);
}
