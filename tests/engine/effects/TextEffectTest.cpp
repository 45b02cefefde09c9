// The rising, growing, fading score text.
#include "GlWindow.h"
#include "TempDir.h"
#include "TestApp.h"
#include "effects/ExpandingTextEffect.h"
#include "media/DataFolder.h"
#include "media/NFont.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Steps the score text through its motion, growth and fade without a font, then draws it with a
// real font and measures where its ink lies. In the timing tests either an owner widget updates
// and removes the effect, or the test steps one on the stack. The drawing tests read the frame
// back, reduce it to the box of its non-black pixels, and compare that with the expected centre,
// the alpha and the bounds the effect reports. The callback counts its calls through its argument,
// so a test can tell that the end was announced once.
void CountCall(void* counter) {
    ++*static_cast<int*>(counter);
}

// The wheel's score pop-up.
ExpandingTextEffect* ScorePopUp(NFont* font, float x, float y) {
    // Allocated for an owner to delete, so the caller must pass it to AddEffect.
    auto* text = new ExpandingTextEffect(font, x, y);
    text->SetText("%d", 250);
    // An acceleration, negative being upwards, and a speed limit given as a magnitude: the text
    // ends up rising at -0.07.
    text->SetMotion(-0.15f, 0.07f);
    text->SetLife(2, 1.5f);
    text->SetScaling(1, 1.5f, 0.25f);
    return text;
}

} // namespace

TEST(ExpandingText, FormatsItsTextAndKeepsAtMost499Characters) {
    ExpandingTextEffect text(nullptr, 0.5f, 0.5f);
    text.SetText("%d points", 120);
    EXPECT_STREQ(text.GetText(), "120 points");
    // Longer than the limit, so the text must be cut short and still be terminated.
    const std::string longText(600, 'x');
    text.SetText("%s", longText.c_str());
    EXPECT_EQ(std::strlen(text.GetText()), 499u);
}

TEST(ExpandingText, TheScorePopUpRisesGrowsAndFadesThenEnds) {
    Nidget owner(0, 0, 1, 1);
    ExpandingTextEffect* text = ScorePopUp(nullptr, 0.5f, 0.6f);
    int callbacks = 0;
    text->SetCallback(CountCall, &callbacks);
    owner.AddEffect(text);
    // After each tenth of a second: speed -0.15 t down to -0.07, scale 1 +
    // 0.25 t up to 1.5, alpha = life / 1.5 once less than 1.5 s is left.
    const struct {
        // Counted from the start, not from the row before. At step 6, 1.4 s are left, so alpha is
        // 1.4 / 1.5 = 0.9333 and the scale is 1 + 0.25 * 0.6 = 1.15.
        int steps;
        float speed, scale, alpha;
    } table[] = {{1, -0.015f, 1.025f, 1},       {4, -0.06f, 1.1f, 1},
                 {6, -0.07f, 1.15f, 0.933333f}, {10, -0.07f, 1.25f, 0.666667f},
                 {14, -0.07f, 1.35f, 0.4f},     {19, -0.07f, 1.475f, 0.0666667f}};
    int done = 0;
    float lastY = text->GetY();
    for (const auto& row : table) {
        // The count carries over between rows, so the row for step 4 runs three more updates.
        for (; done < row.steps; ++done) {
            owner.UpdateEffects(0.1f);
            ASSERT_LT(text->GetY(), lastY) << "rising at step " << done;
            lastY = text->GetY();
        }
        EXPECT_NEAR(text->GetSpeed(), row.speed, 1e-5) << row.steps;
        EXPECT_NEAR(text->GetScale(), row.scale, 1e-5) << row.steps;
        EXPECT_NEAR(text->GetColourAlpha(), row.alpha, 1e-5) << row.steps;
    }
    EXPECT_EQ(callbacks, 0);
    // About 0.1 s is left; stepping well past it keeps rounding from deciding whether the effect
    // ends. The owner then deletes it, so the pointer must not be used again.
    owner.UpdateEffects(0.15f);
    EXPECT_TRUE(owner.GetEffects().empty());
    EXPECT_EQ(callbacks, 1);
}

TEST(ExpandingText, GrowthStopsAtTheMaximumScale) {
    ExpandingTextEffect text(nullptr, 0.5f, 0.5f);
    // Growing by 2 per second, 0.2 s gives 1.4; the next 0.2 s would give 1.8 but is held at 1.5.
    text.SetScaling(1, 1.5f, 2);
    text.Update(0.2f);
    EXPECT_FLOAT_EQ(text.GetScale(), 1.4f);
    text.Update(0.2f);
    EXPECT_FLOAT_EQ(text.GetScale(), 1.5f);
}

TEST(ExpandingText, ByDefaultLivesFourSecondsAndFadesInTheLastTwo) {
    ExpandingTextEffect text(nullptr, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(text.GetScale(), 3);
    EXPECT_FALSE(text.Update(1.5f));
    EXPECT_FLOAT_EQ(text.GetColourAlpha(), 1);
    EXPECT_FLOAT_EQ(text.GetScale(), 3); // no growth unless asked
    EXPECT_FLOAT_EQ(text.GetY(), 0.5f);  // nor motion
    // 3 s of the 4 are gone, so 1 s of the 2 s fade is left and alpha is 0.5.
    EXPECT_FALSE(text.Update(1.5f));
    EXPECT_FLOAT_EQ(text.GetColourAlpha(), 0.5f);
    EXPECT_TRUE(text.Update(1.01f));
}

namespace {

// The text drawn into the real hidden window with a real font.
class TextDrawing : public ::testing::Test {
protected:
    TextDrawing() : window(GlWindow::Get(320, 240)), app(320, 240) {
        app.Init();
        app.Resize(320, 240);
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   dir.Path() / "font.ttf");
        // The font sits directly in the temporary directory, which takes the place of the data
        // folder in the path given to Init.
        DataFolder::Set(dir.Path().string());
        font.Init(".\\data\\font.ttf", 26);
        // This setting is static and outlives the fixture, so it must not keep the path of a
        // temporary directory.
        DataFolder::Set("");
    }
    struct Ink {
        // Starts inside out, so the first inked pixel sets every edge; a right edge still at -1
        // means nothing was drawn.
        int left = 320, right = -1, top = 240, bottom = -1;
        int brightest = 0; // red channel
    };
    // Draws the effect alone and finds where its ink lies.
    Ink DrawAndFind(ExpandingTextEffect& text) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        text.Draw(0);
        std::vector<unsigned char> rgb(320 * 240 * 3);
        // Rows without padding, as the index into the buffer below assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, 320, 240, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        Ink ink;
        for (int row = 0; row < 240; ++row)
            for (int x = 0; x < 320; ++x) {
                const int red = rgb[static_cast<size_t>((row * 320 + x) * 3)];
                if (red == 0)
                    continue;
                // OpenGL returns the bottom row first, so row 0 is y = 239.
                const int y = 239 - row;
                ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y),
                       std::max(ink.bottom, y), std::max(ink.brightest, red)};
            }
        return ink;
    }
    GlWindow& window;
    TestApp app;
    TempDir dir;
    NFont font;
};

} // namespace

TEST_F(TextDrawing, StaysCentredOnItsPositionWhileItGrows) {
    ExpandingTextEffect text(&font, 0.5f, 0.5f);
    text.SetText("888");
    text.SetScaling(1, 4, 1);
    const Ink small = DrawAndFind(text);
    ASSERT_GE(small.right, small.left);
    text.Update(1); // scale 2
    const Ink large = DrawAndFind(text);
    const int smallWidth = small.right - small.left, largeWidth = large.right - large.left;
    EXPECT_NEAR(largeWidth, 2 * smallWidth, 4);
    EXPECT_NEAR((small.left + small.right) / 2.0, 160, 3);
    EXPECT_NEAR((large.left + large.right) / 2.0, 160, 3);
    EXPECT_GT(large.bottom - large.top, small.bottom - small.top);
}

TEST_F(TextDrawing, DrawsWithItsOwnAlphaWhateverItsOwnersAlpha) {
    Nidget owner(0, 0, 1, 1);
    // Were the owner's alpha multiplied in, the first drawing would reach only about 128 and the
    // second about 64.
    owner.SetAlpha(0.5f);
    ExpandingTextEffect* text = ScorePopUp(&font, 0.5f, 0.5f);
    owner.AddEffect(text);
    EXPECT_GE(DrawAndFind(*text).brightest, 250);
    text->SetColour(1, 1, 1, 0.5f);
    EXPECT_NEAR(DrawAndFind(*text).brightest, 128, 3);
}

TEST_F(TextDrawing, TheFontIsLeftCentredOrNotAsItWas) {
    ExpandingTextEffect text(&font, 0.25f, 0.5f);
    text.SetText("8");
    // The font's centre would put the text around pixel 240, its own x around pixel 80, so the two
    // are easily told apart.
    font.SetCentred(true, 0.75f);
    const Ink ink = DrawAndFind(text);
    EXPECT_TRUE(font.IsCentred());
    EXPECT_FLOAT_EQ(font.GetCentreX(), 0.75f);
    EXPECT_LT(ink.right, 160); // drawn at its own x, not the font's centre
    font.SetCentred(false);
}

// A frame drawn in parts draws again only where effects say they draw: the
// box the pop-up gives must hold all its ink, at any size, on one line or
// several, and whatever centring the shared font was left with; and it
// must be tight, or the frame redraws for nothing.
TEST_F(TextDrawing, ItsBoundsHoldAllItsInkAndLittleMore) {
    const struct {
        const char* text;
        // The growth rate is 1 per second, so this is both the time stepped and the scale gained:
        // 1.5 gives scale 2.5, below the maximum of 3.
        float x, y, grow;
        bool fontCentred;
    } table[] = {{"250", 0.5f, 0.5f, 0.0f, false},
                 {"1,250", 0.5f, 0.6f, 1.5f, false},
                 {"x2\nBONUS", 0.6f, 0.4f, 0.5f, false},
                 {"gyp!", 0.5f, 0.5f, 1.0f, true},
                 {"  ", 0.5f, 0.5f, 0.0f, false}};
    for (const auto& row : table) {
        ExpandingTextEffect text(&font, row.x, row.y);
        text.SetText("%s", row.text);
        text.SetScaling(1, 3, 1);
        text.Update(row.grow);
        font.SetCentred(row.fontCentred, 0.2f);
        ScreenBox box;
        ASSERT_TRUE(text.GetBounds(&box)) << row.text;
        const Ink ink = DrawAndFind(text);
        font.SetCentred(false);
        // Spaces leave no ink, and the box must then be empty, not merely small.
        if (ink.right < 0) {
            EXPECT_TRUE(box.IsEmpty()) << row.text;
            continue;
        }
        // Grows with the text: 6 pixels at scale 2.5. The right and bottom checks allow one more,
        // since ink gives a pixel's index and its far edge lies one further.
        const float slack = 2.0f * text.GetScale() + 1.0f; // the quads' transparent rim
        EXPECT_GE(ink.left, box.left * 320 - 1) << row.text;
        EXPECT_LE(ink.right, box.right * 320 + 1) << row.text;
        EXPECT_GE(ink.top, box.top * 240 - 1) << row.text;
        EXPECT_LE(ink.bottom, box.bottom * 240 + 1) << row.text;
        EXPECT_LE(ink.left - box.left * 320, slack) << row.text;
        EXPECT_LE(box.right * 320 - ink.right, slack + 1) << row.text;
        EXPECT_LE(ink.top - box.top * 240, slack) << row.text;
        EXPECT_LE(box.bottom * 240 - ink.bottom, slack + 1) << row.text;
    }
}
