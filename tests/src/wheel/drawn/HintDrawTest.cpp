// The hint drawn: it lasts its five seconds as it is drawn, and its arrow
// takes the shorter way round.
#include "DrawnWheelFixture.h"

#include "GlWindow.h"
#include "SharedResources.h"
#include "media/CTexture.h"

#include <GL/gl.h>
#include <cmath>

namespace {

class HintDrawing : public DrawnWheelFixture {
protected:
    HintDrawing() { SetColours(Plain()); }
};

} // namespace

// The hint's five seconds pass as it is drawn.
TEST_F(HintDrawing, TheHintShowsAMoveOrTheButtonAndNothingWhileBlocksFall) {
    wheel->ShowHint();
    EXPECT_FALSE(wheel->m_hintActive); // no move, no charge
    wheel->m_magicCharges = 1;
    wheel->ShowHint();
    EXPECT_TRUE(wheel->m_hintActive);
    EXPECT_TRUE(wheel->m_hintOnButton);
    for (auto [r, s] : {std::pair{1, 0}, {2, 0}, {0, 1}})
        Put(r, s, new PieChunk(COLOUR_Black));
    wheel->ShowHint();
    EXPECT_FALSE(wheel->m_hintOnButton);
    EXPECT_EQ(wheel->m_hintTime, 0.0f);
    // Five seconds later it has gone.
    for (int frame = 0; frame < 251; ++frame)
        Frame();
    EXPECT_FALSE(wheel->m_hintActive);
    wheel->m_hintActive = false;
    wheel->m_moving = true;
    wheel->m_fallDelay = 100;
    wheel->ShowHint();
    EXPECT_FALSE(wheel->m_hintActive);
}

// The hint arrow drawn and read back: a ring move of four notches forward is
// drawn as an arc two segments back.
TEST_F(HintDrawing, ARingTurnOfFourNotchesIsDrawnTwoSegmentsBack) {
    GlWindow& window = GlWindow::Get();
    std::vector<unsigned char> white(8 * 8 * 4, 255);
    for (int t : {TEX_HintFill, TEX_HintTail, TEX_HintHead})
        app->GetTexture(t).LoadPixels(8, 8, white.data());
    // Hide the blocks so only the hint shows.
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            wheel->m_cells[r][s]->m_visible = false;
    wheel->m_hintActive = true;
    wheel->m_hintOnButton = false;
    wheel->m_hintTime = 1.0f; // fully shown
    wheel->m_hintMove = {MOVE_Ring, 3, 0, 3, 4};
    glViewport(0, 0, window.Width(), window.Height());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 1, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    wheel->Draw(0);
    auto lit = [&](float bearing) {
        const float d = MidRadius(3), a = bearing * 3.14159265f / 180;
        float x, y;
        wheel->WheelToScreen(d * std::sin(a), d * std::cos(a), &x, &y);
        return window.ReadPixel(static_cast<int>(x * window.Width()),
                                static_cast<int>(y * window.Height())) != 0;
    };
    // The wheel is 1000 x 1000 but the window is smaller: only the shape
    // matters here, and it is the same.
    EXPECT_TRUE(lit(330));
    EXPECT_TRUE(lit(270));
    EXPECT_FALSE(lit(90));
    EXPECT_FALSE(lit(150));
}
