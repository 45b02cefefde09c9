// Frames drawn for real into a hidden window and read back.
#include "ColourQuad.h"
#include "GlWindow.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "media/CTexture.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

class Drawing : public ::testing::Test {
protected:
    Drawing() : window(GlWindow::Get(320, 240)), app(320, 240) {
        app.Init();
        app.Resize(320, 240);
    }
    uint32_t At(float x, float y) const {
        return window.ReadPixel(static_cast<int>(x * 320), static_cast<int>(y * 240));
    }
    GlWindow& window;
    TestApp app;
    ScreenManager& sm = *app.GetScreenManager();
};

} // namespace

TEST_F(Drawing, LaterRegistrationsDrawOnTopAndBehindParentDrawsFirst) {
    ColourQuad screen(0, 0, 1, 1, 0, 0, 1);             // blue background
    ColourQuad panel(0.1f, 0.1f, 0.5f, 0.5f, 1, 0, 0);  // red
    ColourQuad behind(0.3f, 0.3f, 0.6f, 0.6f, 0, 1, 0); // green, behind the panel
    ColourQuad hidden(0.7f, 0.05f, 0.2f, 0.2f, 1, 1, 1);
    screen.AddChild(&panel);
    panel.AddChild(&behind);
    screen.AddChild(&hidden);
    behind.SetDrawBehindParent();
    hidden.Hide();
    sm.Register(&screen);
    sm.Frame(0.016f, false);
    EXPECT_EQ(sm.GetDrawOrder(), (std::vector<Nidget*>{&screen, &behind, &panel, &hidden}));
    EXPECT_EQ(At(0.05f, 0.05f), 0x0000FFu);
    EXPECT_EQ(At(0.2f, 0.2f), 0xFF0000u);
    EXPECT_EQ(At(0.5f, 0.5f), 0xFF0000u); // the panel covers the nidget behind it
    EXPECT_EQ(At(0.8f, 0.8f), 0x00FF00u);
    EXPECT_EQ(At(0.8f, 0.1f), 0x0000FFu); // hidden: not drawn
}

TEST_F(Drawing, FadeDrawsABlackQuadOverTheScreens) {
    ColourQuad from(0, 0, 1, 1, 1, 1, 1), to(0, 0, 1, 1, 0, 1, 0);
    sm.Register(&from);
    sm.StartTransition(&to, &from, 720, 0, ScreenManager::TRANS_Fade, 0);
    sm.Frame(0.1f, false);
    const uint32_t half = At(0.5f, 0.5f);
    EXPECT_NEAR(static_cast<int>(half >> 16), 128, 2);
    sm.Frame(0.1f, false);
    EXPECT_EQ(At(0.5f, 0.5f), 0x000000u); // black at the exchange
    sm.Frame(0.15f, false);
    EXPECT_NEAR(static_cast<int>((At(0.5f, 0.5f) >> 8) & 0xFF), 191, 2);
    sm.Frame(0.05f, false);
    EXPECT_EQ(At(0.5f, 0.5f), 0x00FF00u);
}

TEST_F(Drawing, TheDefaultCursorShowsTheTextureCellAtTheMouse) {
    // A 16 x 16 texture whose first 4 x 4 cell (from row 0, column 0) is
    // yellow and whose other cells are transparent.
    std::vector<unsigned char> pixels(16 * 16 * 4, 0);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            unsigned char* p = &pixels[(row * 16 + col) * 4];
            p[0] = p[1] = p[3] = 255;
        }
    CTexture cursor;
    cursor.LoadPixels(16, 16, pixels.data());
    sm.SetCursorTexture(&cursor);
    ColourQuad screen(0, 0, 1, 1, 0, 0, 1);
    sm.Register(&screen);
    app.SetOsCursorVisible(false);
    app.SetMouse(160, 120);
    sm.Frame(0.016f, false);
    // The quad spans 0.04 x 0.08 of the window from the mouse: 12.8 x 19.2 px.
    EXPECT_EQ(window.ReadPixel(162, 122), 0xFFFF00u);
    EXPECT_EQ(window.ReadPixel(170, 135), 0xFFFF00u);
    EXPECT_EQ(window.ReadPixel(158, 118), 0x0000FFu);
    app.SetOsCursorVisible(true); // the system cursor is shown: ours is not drawn
    sm.Frame(0.016f, false);
    EXPECT_EQ(window.ReadPixel(162, 122), 0x0000FFu);
    sm.SetCursorTexture(nullptr);
}
