// Quads gathered in a batch against the same quads drawn one by one.
#include "effects/SpriteBatch.h"
#include "FrameCapture.h"
#include "GlWindow.h"
#include "effects/SpriteQuad.h"
#include "media/CTexture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kW = 320, kH = 240;

struct Sprite {
    const CTexture* texture;
    float x, y, h, degrees;
    float colour[4];
};

// A picture of hard steps of colour and alpha, filtered: a texel out of
// place or a colour of another quad shows.
void MakePicture(CTexture& texture, unsigned char tint) {
    std::vector<unsigned char> rgba(8 * 8 * 4);
    for (int i = 0; i < 64; ++i) {
        rgba[i * 4 + 0] = static_cast<unsigned char>((i % 8) * 30);
        rgba[i * 4 + 1] = tint;
        rgba[i * 4 + 2] = static_cast<unsigned char>((i / 8) * 30);
        rgba[i * 4 + 3] = static_cast<unsigned char>(i % 3 == 0 ? 90 : 230);
    }
    texture.LoadPixels(8, 8, rgba.data());
}

FrameCapture Drawn(const std::vector<Sprite>& sprites, bool batched) {
    GlWindow::UseWindowUnits(kW, kH);
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SpriteBatch batch;
    for (const Sprite& s : sprites) {
        if (batched) {
            float corners[4][2];
            SpriteQuad::Corners(s.x, s.y, s.h, s.degrees, 1.0f, 1.0f, corners);
            batch.Add(s.texture, s.colour, corners, SpriteQuad::kTexture);
            continue;
        }
        if (s.texture != nullptr) {
            glEnable(GL_TEXTURE_2D);
            s.texture->Bind();
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        glColor4fv(s.colour);
        SpriteQuad::Draw(s.x, s.y, s.h, s.degrees);
    }
    batch.Flush();
    EXPECT_TRUE(batch.IsEmpty());
    float current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    for (int c = 0; c < 4; ++c)
        EXPECT_FLOAT_EQ(current[c], sprites.back().colour[c]) << "the last quad's colour stays";
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    return FrameCapture::Read(kW, kH);
}

} // namespace

// Overlapping quads, turned, of two pictures and none, in an order that
// changes picture several times: the batch draws the same frame, pixel for
// pixel, as drawing each alone.
TEST(SpriteBatching, DrawsTheSameFrameAsEachQuadDrawnAlone) {
    GlWindow::Get(kW, kH);
    CTexture red, green;
    MakePicture(red, 20);
    MakePicture(green, 220);
    std::vector<Sprite> sprites;
    for (int i = 0; i < 40; ++i) {
        const CTexture* texture = i % 7 == 3 ? nullptr : (i / 5) % 2 == 0 ? &red : &green;
        sprites.push_back({texture,
                           0.1f + 0.02f * i,
                           0.3f + 0.01f * (i % 9),
                           0.02f + 0.003f * (i % 4),
                           13.0f * i,
                           {1.0f, 0.9f - 0.01f * i, 0.8f, 0.3f + 0.015f * i}});
    }
    const FrameCapture alone = Drawn(sprites, false);
    const FrameCapture batched = Drawn(sprites, true);
    EXPECT_EQ(batched.LargestDifference(alone), 0);
}
