// Characters packed into the atlas and drawn in a hidden window, against the
// same cell drawn from a texture of its own.
#include "media/GlyphAtlas.h"
#include "FrameCapture.h"
#include "GlWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

constexpr int kCellWidth = 40, kCellHeight = 30;
// The ink: columns 12-19 and rows 9-20 of the cell, in colours and alphas
// that change across it. Every other texel is white with alpha 0, which
// blended text leaves unseen.
constexpr int kInkLeft = 12, kInkTop = 9, kInkWidth = 8, kInkHeight = 12;

GlyphCell InkedCell(bool repeats) {
    GlyphCell cell;
    cell.width = kCellWidth;
    cell.height = kCellHeight;
    cell.shownWidth = kCellWidth;
    cell.shownHeight = kCellHeight;
    cell.repeats = repeats;
    cell.rgba.assign(size_t(kCellWidth) * kCellHeight * 4, 255);
    for (int row = 0; row < kCellHeight; ++row)
        for (int column = 0; column < kCellWidth; ++column) {
            uint8_t* texel = &cell.rgba[(size_t(row) * kCellWidth + column) * 4];
            const bool ink = column >= kInkLeft && column < kInkLeft + kInkWidth &&
                             row >= kInkTop && row < kInkTop + kInkHeight;
            texel[3] = 0;
            if (!ink)
                continue;
            texel[0] = static_cast<uint8_t>(30 * (column - kInkLeft));
            texel[1] = static_cast<uint8_t>(20 * (row - kInkTop));
            texel[3] = static_cast<uint8_t>(255 - 15 * (row - kInkTop + column - kInkLeft));
        }
    return cell;
}

const GlyphQuad kQuad{0.0f, 0.0f, float(kCellWidth), float(kCellHeight), float(kCellWidth)};

// The cell in a texture of its own with a transparent border, as a clamped
// character's own texture reads past its edge.
GLuint OwnTexture(const GlyphCell& cell) {
    constexpr int kSize = 64;
    std::vector<uint8_t> texels(kSize * kSize * 4, 0);
    for (int row = 0; row < cell.height; ++row)
        std::copy_n(&cell.rgba[size_t(row) * cell.width * 4], cell.width * 4,
                    &texels[(size_t(row + 1) * kSize + 1) * 4]);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    return texture;
}

void DrawOwn(GLuint texture) {
    const float u0 = 1.0f / 64, v0 = 1.0f / 64;
    const float u1 = (1.0f + kCellWidth) / 64, v1 = (1.0f + kCellHeight) / 64;
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(u0, v0);
    glVertex2f(0, kCellHeight);
    glTexCoord2f(u0, v1);
    glVertex2f(0, 0);
    glTexCoord2f(u1, v1);
    glVertex2f(kCellWidth, 0);
    glTexCoord2f(u1, v0);
    glVertex2f(kCellWidth, kCellHeight);
    glEnd();
}

class GlyphAtlasTest : public ::testing::Test {
protected:
    GlyphAtlasTest() : window(GlWindow::Get()) {
        glViewport(0, 0, window.Width(), window.Height());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, window.Width(), 0, window.Height(), -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glColor4f(1, 1, 1, 1);
    }
    ~GlyphAtlasTest() override {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glLoadIdentity();
    }
    // Clears to a colour the text is blended over, then draws under the
    // pen's transform.
    template <typename DrawFn>
    FrameCapture Drawn(float x, float y, float scale, float angle, DrawFn draw) {
        glClearColor(0.2f, 0.35f, 0.6f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glPushMatrix();
        glTranslatef(x, y, 0);
        glScalef(scale, scale, 1);
        glRotatef(angle, 0, 0, 1);
        draw();
        glPopMatrix();
        return FrameCapture::Read(window.Width(), window.Height());
    }
    // How many pixels differ from the clear colour.
    static int Changed(const FrameCapture& frame, const FrameCapture& clear) {
        int changed = 0;
        for (size_t i = 0; i < frame.rgb.size(); i += 3)
            changed += frame.rgb[i] != clear.rgb[i] || frame.rgb[i + 1] != clear.rgb[i + 1] ||
                       frame.rgb[i + 2] != clear.rgb[i + 2];
        return changed;
    }

    GlWindow& window;
};

// The quad shrinks to the ink, yet blended the character shows as its whole
// cell did: at any scale and angle, magnified or minified.
TEST_F(GlyphAtlasTest, AClampedCharacterLooksAsItsWholeCellDoes) {
    GlyphAtlas atlas;
    atlas.Add('x', kQuad, InkedCell(false));
    atlas.Upload();
    const GLuint own = OwnTexture(InkedCell(false));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const struct {
        float x, y, scale, angle;
    } cases[] = {{100, 60, 1.0f, 0},
                 {80.3f, 40.6f, 3.7f, 0},
                 {150, 100, 0.6f, 0},
                 {140, 50, 2.2f, 33},
                 {120.5f, 90.25f, 0.45f, -70}};
    for (const auto& c : cases) {
        const FrameCapture whole = Drawn(c.x, c.y, c.scale, c.angle, [&] { DrawOwn(own); });
        const FrameCapture packed = Drawn(c.x, c.y, c.scale, c.angle, [&] { atlas.DrawLine("x"); });
        const FrameCapture clear = Drawn(0, 0, 1, 0, [] {});
        EXPECT_LE(packed.LargestDifference(whole), 1) << c.scale << " " << c.angle;
        EXPECT_GT(Changed(packed, clear), 0) << c.scale << " " << c.angle;
    }
    glDeleteTextures(1, &own);
    atlas.Release();
}

// Unblended, a character writes exactly the pixels its quad covers: a
// clamped one only its ink and a texel round it, a blank one none, and a
// repeating one (whose edges wrap) its whole cell.
TEST_F(GlyphAtlasTest, AClampedQuadCoversItsInkAndATexelRound) {
    GlyphAtlas atlas;
    atlas.Add('x', kQuad, InkedCell(false));
    atlas.Add('r', kQuad, InkedCell(true));
    GlyphCell blank = InkedCell(false);
    for (size_t i = 3; i < blank.rgba.size(); i += 4)
        blank.rgba[i] = 0;
    atlas.Add('b', kQuad, blank);
    atlas.Upload();
    const FrameCapture clear = Drawn(0, 0, 1, 0, [] {});
    const struct {
        const char* text;
        int pixels;
    } cases[] = {
        {"x", (kInkWidth + 2) * (kInkHeight + 2)}, {"b", 0}, {"r", kCellWidth * kCellHeight}};
    for (const auto& c : cases)
        EXPECT_EQ(Changed(Drawn(100, 60, 1, 0, [&] { atlas.DrawLine(c.text); }), clear), c.pixels)
            << c.text;
    atlas.Release();
}

} // namespace
