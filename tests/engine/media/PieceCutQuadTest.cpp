// Rectangles cut to pieces of the frame in one batch against the same
// rectangles drawn whole under a scissor in every piece.
#include "media/PieceCutQuad.h"
#include "FrameCapture.h"
#include "GlWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kW = 320, kH = 240;

class PieceCutting : public ::testing::Test {
protected:
    PieceCutting() : window(GlWindow::Get(kW, kH)) {
        // A small picture of hard steps of colour and alpha, filtered: any
        // texel out of place shows.
        unsigned char texels[8 * 8 * 4];
        for (int i = 0; i < 64; ++i) {
            texels[i * 4 + 0] = static_cast<unsigned char>((i % 8) * 36);
            texels[i * 4 + 1] = static_cast<unsigned char>((i / 8) * 36);
            texels[i * 4 + 2] = static_cast<unsigned char>(i % 3 == 0 ? 255 : 0);
            texels[i * 4 + 3] = static_cast<unsigned char>(i % 5 == 0 ? 0 : 200);
        }
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    }
    ~PieceCutting() override { glDeleteTextures(1, &texture); }

    // Clears the frame and sets up what both ways of drawing share, with
    // the rectangle's own transform.
    void Begin(float scaleX, float scaleY) const {
        GlWindow::UseWindowUnits(kW, kH);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.3f, 0.4f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(1.0f, 0.9f, 0.8f, 0.9f);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glTranslatef(0.4f, 0.45f, 0.0f);
        glScalef(scaleX, scaleY, 1.0f);
    }
    FrameCapture End() const {
        glPopMatrix();
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        return FrameCapture::Read(kW, kH);
    }
    FrameCapture Scissored(float scaleX, float scaleY, const std::vector<FramePart>& pieces) const {
        Begin(scaleX, scaleY);
        glEnable(GL_SCISSOR_TEST);
        for (const FramePart& p : pieces) {
            glScissor(p.x, kH - p.y - p.h, p.w, p.h);
            glBegin(GL_QUADS);
            for (int i = 0; i < 4; ++i) {
                glTexCoord2f(u[i], v[i]);
                glVertex2f(xs[i], ys[i]);
            }
            glEnd();
        }
        return End();
    }
    FrameCapture Cut(float scaleX, float scaleY, const std::vector<FramePart>& pieces) const {
        Begin(scaleX, scaleY);
        const PieceCutQuad cut(kH);
        EXPECT_TRUE(cut.IsUpright());
        glBegin(GL_QUADS);
        cut.Emit(xs[0], ys[0], xs[2], ys[2], u, v, pieces);
        glEnd();
        return End();
    }

    GlWindow& window;
    GLuint texture = 0;
    // A rectangle of 0.5 x 0.4 units about the transform's origin, the
    // picture's texels shown a little under 20 pixels each.
    const float xs[4] = {-0.25f, 0.25f, 0.25f, -0.25f};
    const float ys[4] = {-0.2f, -0.2f, 0.2f, 0.2f};
    const float u[4] = {0.1f, 0.9f, 0.9f, 0.1f};
    const float v[4] = {0.05f, 0.05f, 0.95f, 0.95f};
};

} // namespace

// Pieces inside the rectangle, across its edges, round all of it and off
// it, through transforms that keep it upright, mirrored ones too.
TEST_F(PieceCutting, TheCutLooksAsTheRectangleUnderAScissorInEveryPiece) {
    const std::vector<FramePart> pieces = {{40, 30, 50, 40},
                                           {100, 70, 64, 32},
                                           {160, 40, 33, 100},
                                           {200, 150, 100, 80},
                                           {0, 0, 20, 20}};
    const std::vector<FramePart> whole = {{0, 0, kW, kH}};
    const float scales[][2] = {{1.0f, 1.0f}, {0.73f, 1.21f}, {-1.0f, 1.0f}, {1.0f, -0.9f}};
    for (const auto& s : scales) {
        SCOPED_TRACE(testing::Message() << "scale " << s[0] << " x " << s[1]);
        EXPECT_LE(Scissored(s[0], s[1], pieces).LargestDifference(Cut(s[0], s[1], pieces)), 1);
        EXPECT_LE(Scissored(s[0], s[1], whole).LargestDifference(Cut(s[0], s[1], whole)), 1);
    }
    // Nothing drawn in no piece.
    EXPECT_EQ(Scissored(1.0f, 1.0f, {}).LargestDifference(Cut(1.0f, 1.0f, {})), 0);
}

TEST_F(PieceCutting, TextureCoordinatesAlongTheSidesAndUprightTransformsOnly) {
    EXPECT_TRUE(PieceCutQuad::RunsAlongSides(u, v));
    const float skewed[4] = {0.1f, 0.9f, 0.9f, 0.2f};
    EXPECT_FALSE(PieceCutQuad::RunsAlongSides(skewed, v));
    EXPECT_FALSE(PieceCutQuad::RunsAlongSides(u, skewed));
    GlWindow::UseWindowUnits(kW, kH);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    EXPECT_TRUE(PieceCutQuad(kH).IsUpright());
    glRotatef(30.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(PieceCutQuad(kH).IsUpright());
    glLoadIdentity();
    glScalef(0.0f, 1.0f, 1.0f);
    EXPECT_FALSE(PieceCutQuad(kH).IsUpright());
    glPopMatrix();
}
