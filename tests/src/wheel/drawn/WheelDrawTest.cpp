// The wheel drawn into the hidden test window and read back: every cell
// shows its block's picture, the hole stays clear, a slid segment wraps, and
// the cursor icon shows what a drag will do and points away from the centre.
#include "DrawnWheelFixture.h"

#include "GlWindow.h"
#include "media/CTexture.h"

#include <GL/gl.h>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kW = 320, kH = 240;

// Plain colours for the block pictures, one per colour index.
const unsigned char kPalette[COLOUR_Count][3] = {
    {250, 0, 0},     {0, 0, 250},   {250, 250, 0}, {0, 250, 0},   {250, 0, 250},
    {120, 120, 120}, {0, 250, 250}, {250, 120, 0}, {60, 60, 200}, {200, 200, 200},
};

class WheelDrawing : public DrawnWheelFixture {
protected:
    WheelDrawing() : DrawnWheelFixture(kW, kH) {
        GlWindow::Get();
        // 8 x 8, so that the clamped edge blends only at the cell's rim.
        for (int c = 0; c < COLOUR_Count; ++c) {
            std::vector<unsigned char> rgba;
            for (int i = 0; i < 64; ++i)
                rgba.insert(rgba.end(), {kPalette[c][0], kPalette[c][1], kPalette[c][2], 255});
            if (c < COLOUR_Tough)
                app->GetTexture(TEX_CapRed + c).LoadPixels(8, 8, rgba.data());
        }
        // Glints drawn see-through, so they never hide a cell's colour.
        const unsigned char clear[4] = {0, 0, 0, 0};
        app->GetTexture(TEX_Sparkle2).LoadPixels(1, 1, clear);
        std::vector<std::vector<int>> colours(6, std::vector<int>(6));
        for (int r = 0; r < 6; ++r)
            for (int s = 0; s < 6; ++s)
                colours[r][s] = (r + 2 * s) % 9;
        SetColours(colours);
    }

    void DrawWheel() {
        GlWindow::UseWindowUnits(kW, kH);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        wheel->Draw(0);
    }

    // The window pixel of the wheel point at a bearing and distance.
    uint32_t PixelAt(float degrees, float d) {
        float x, y;
        wheel->WheelToScreen(d * std::sin(degrees * kPi / 180), d * std::cos(degrees * kPi / 180),
                             &x, &y);
        return GlWindow::Get().ReadPixel(static_cast<int>(x * kW), static_cast<int>(y * kH));
    }

    // The colour a block of colour c shows: its picture times 0.8.
    static bool Shows(uint32_t pixel, int c) {
        const int got[3] = {static_cast<int>(pixel >> 16 & 255), static_cast<int>(pixel >> 8 & 255),
                            static_cast<int>(pixel & 255)};
        for (int i = 0; i < 3; ++i)
            if (std::abs(got[i] - static_cast<int>(kPalette[c][i] * 0.8f)) > 3)
                return false;
        return true;
    }

    static float MidRadius(int ring) { return 0.06f + (ring + 0.5f) * 0.06f; }
};

} // namespace

TEST_F(WheelDrawing, EveryCellShowsItsBlocksPictureAndTheHoleStaysClear) {
    DrawWheel();
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s) {
            const uint32_t pixel = PixelAt(s * 60.0f, MidRadius(r));
            EXPECT_TRUE(Shows(pixel, ColourAt(r, s)))
                << "ring " << r << " seg " << s << " shows " << std::hex << pixel;
        }
    EXPECT_EQ(PixelAt(0, 0), 0u);
    EXPECT_EQ(PixelAt(45, 0.04f), 0u);
    EXPECT_EQ(PixelAt(100, 0.44f), 0u); // outside the rim
}

TEST_F(WheelDrawing, ATurnedRingAndASlidSegmentDrawTheirBlocksMoved) {
    wheel->m_ringAngle[2] = 60; // ring 2 turned one notch: segment s shows at s - 1
    DrawWheel();
    for (int s = 0; s < 6; ++s)
        EXPECT_TRUE(Shows(PixelAt(((s + 5) % 6) * 60.0f + 10, MidRadius(2)), ColourAt(2, s))) << s;
    wheel->m_ringAngle[2] = 0;
    wheel->m_segOffset[4] = 0.06f; // segment 4 slid out one ring: the outer block wraps in
    DrawWheel();
    for (int r = 0; r < 6; ++r)
        EXPECT_TRUE(Shows(PixelAt(240, MidRadius(r)), ColourAt((r + 5) % 6, 4))) << r;
}

TEST_F(WheelDrawing, TheCursorIconShowsTheDragAndPointsAwayFromTheCentre) {
    // Each atlas cell of the icons picture gets its own colour in its upper
    // half (the icon's top) and black below.
    std::vector<unsigned char> atlas(64 * 64 * 4, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            unsigned char* p = &atlas[static_cast<size_t>((y * 64 + x) * 4)];
            p[3] = 255;
            if (y % 16 >= 8) {
                p[0] = static_cast<unsigned char>(40 + 60 * (x / 16));
                p[1] = static_cast<unsigned char>(40 + 60 * (y / 16));
                p[2] = 200;
            }
        }
    app->GetTexture(TEX_Icons).LoadPixels(64, 64, atlas.data());
    const struct {
        int dragState, dragMode;
        bool deadZone, ringVine;
        int cellU, cellV; // atlas cell expected
    } cases[] = {
        {DRAG_IDLE, DRAGMODE_UNDECIDED, false, false, 1, 0},
        {DRAG_ACTIVE, DRAGMODE_SEGMENT, true, false, 0, 1},
        {DRAG_ACTIVE, DRAGMODE_RING, false, false, 2, 0},
        {DRAG_ACTIVE, DRAGMODE_SEGMENT, false, false, 3, 0},
        {DRAG_ACTIVE, DRAGMODE_RING, false, true, 1, 0},
        {DRAG_ACTIVE, DRAGMODE_UNDECIDED, false, false, 1, 0},
    };
    for (const auto& c : cases) {
        wheel->m_dragState = c.dragState;
        wheel->m_dragMode = c.dragMode;
        wheel->m_inDeadZone = c.deadZone;
        wheel->m_ringHasVine = c.ringVine;
        MouseAt(0.3f, 0); // straight right of the centre, over ring 4
        DrawWheel();
        float x, y;
        wheel->WheelToScreen(0.3f, 0, &x, &y);
        ASSERT_TRUE(wheel->DrawCursor(x, y, 0));
        const int px = static_cast<int>(x * kW), py = static_cast<int>(y * kH);
        const uint32_t away = GlWindow::Get().ReadPixel(px + 3, py);
        const uint32_t towards = GlWindow::Get().ReadPixel(px - 3, py);
        EXPECT_NEAR(static_cast<int>(away >> 16 & 255), 40 + 60 * c.cellU, 3) << c.dragMode;
        EXPECT_NEAR(static_cast<int>(away >> 8 & 255), 40 + 60 * c.cellV, 3) << c.dragMode;
        EXPECT_EQ(towards, 0u) << std::hex << towards;
    }
    // No drag and nothing under the mouse: the ordinary cursor.
    wheel->m_dragState = DRAG_IDLE;
    MouseAt(0, 0);
    DrawWheel();
    EXPECT_FALSE(wheel->DrawCursor(0.5f, 0.5f, 0));
}
