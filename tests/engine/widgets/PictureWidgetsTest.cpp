// Pictures, the fading splash picture and the overlay panel.
#include "ColourQuad.h"
#include "GlWindow.h"
#include "ProbeNidget.h"
#include "ScopedDataFolder.h"
#include "TempDir.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "media/CTexture.h"
#include "media/DataFolder.h"
#include "platform/MessageBoxes.h"
#include "widgets/FadeInPictureNidget.h"
#include "widgets/Overlay.h"

#include <gtest/gtest.h>

namespace {

class Pictures : public ::testing::Test {
protected:
    Pictures() : window(GlWindow::Get(320, 240)), app(320, 240) {
        app.Init();
        app.Resize(320, 240);
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return MessageBoxAnswer::Ok;
        });
    }
    ~Pictures() override { SetMessageBoxHandler(nullptr); }
    GlWindow& window;
    TestApp app;
    ScreenManager& sm = *app.GetScreenManager();
    std::vector<MessageBoxRequest> boxes;
    std::vector<std::string> log;
};

const float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};

} // namespace

TEST_F(Pictures, AMissingImageTellsThePlayerAndDrawsNothing) {
    TempDir dir;
    DataFolder::Set(dir.Path().string());
    PictureNidget picture(0, 0, 1, 1);
    picture.SetImage(".\\data\\forest_main.jpg", kU, kV);
    DataFolder::Set("");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, ".\\data\\forest_main.jpg");
    EXPECT_EQ(boxes[0].caption, "Missing Texture");
    EXPECT_EQ(picture.GetTexture(), nullptr);
    sm.Register(&picture);
    sm.Frame(0.02f, false);
    EXPECT_EQ(window.ReadPixel(160, 120), 0x000000u);
    EXPECT_EQ(boxes.size(), 1u); // not asked again on every draw
}

// A 2 x 2 red picture, as an uncompressed 32-bit TGA.
std::vector<uint8_t> RedTga() {
    std::vector<uint8_t> tga(18, 0);
    tga[2] = 2;  // true colour
    tga[12] = 2; // width
    tga[14] = 2; // height
    tga[16] = 32;
    tga[17] = 8; // alpha bits
    for (int i = 0; i < 4; ++i)
        tga.insert(tga.end(), {0, 0, 255, 255}); // blue, green, red, alpha
    return tga;
}

// A background is read when its screen first draws it, not at start; a
// splash lets its picture go once it has handed over, and a picture let go
// is read again if it is drawn again.
TEST_F(Pictures, APictureReadOnFirstDrawIsReadThenAndCanBeLetGo) {
    TempDir dir;
    dir.Write("red.tga", RedTga());
    const ScopedDataFolder data(dir.Path().string());
    PictureNidget picture(0, 0, 1, 1);
    picture.SetImageOnFirstDraw(".\\data\\red.tga", kU, kV);
    EXPECT_EQ(picture.GetTexture(), nullptr);
    sm.Register(&picture);
    for (int round = 0; round < 2; ++round) {
        sm.Frame(0.02f, false);
        EXPECT_NE(picture.GetTexture(), nullptr) << round;
        EXPECT_EQ(window.ReadPixel(160, 120), 0xFF0000u) << round;
        picture.ReleaseImage();
        EXPECT_EQ(picture.GetTexture(), nullptr) << round;
    }
    sm.Unregister(&picture);

    PictureNidget missing(0, 0, 1, 1);
    missing.SetImageOnFirstDraw(".\\data\\none.tga", kU, kV);
    EXPECT_TRUE(boxes.empty());
    sm.Register(&missing);
    sm.Frame(0.02f, false);
    missing.ReleaseImage(); // nothing to let go: not read again
    sm.Frame(0.02f, false);
    sm.Unregister(&missing);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Missing Texture");

    FadeInPictureNidget splash;
    ProbeNidget menu(&log, "menu", 0, 0, 1, 1);
    splash.SetImageOnFirstDraw(".\\data\\red.tga", kU, kV);
    splash.Configure(1.0f, 3.0f, &menu);
    sm.AddScreen(&splash);
    sm.Frame(0.5f, false);
    EXPECT_NE(splash.GetTexture(), nullptr);
    splash.MouseUp(0);
    splash.MouseUp(0); // handed over
    sm.Frame(0.02f, false);
    EXPECT_TRUE(sm.IsRegistered(&menu));
    EXPECT_EQ(splash.GetTexture(), nullptr);
}

TEST_F(Pictures, APictureKeepsItsManagerWhenUnregistered) {
    PictureNidget picture(0, 0, 1, 1);
    sm.AddScreen(&picture);
    sm.ApplyPending();
    sm.RemoveScreen(&picture);
    sm.ApplyPending();
    EXPECT_FALSE(sm.IsRegistered(&picture));
    EXPECT_EQ(picture.GetManager(), &sm);
    sm.AddScreen(&picture); // and can be registered again
    sm.ApplyPending();
    EXPECT_TRUE(sm.IsRegistered(&picture));
}

TEST_F(Pictures, TheSplashFadesHoldsFadesAndHandsOver) {
    std::vector<unsigned char> white(4 * 4 * 4, 255);
    CTexture texture;
    texture.LoadPixels(4, 4, white.data());
    FadeInPictureNidget splash;
    ProbeNidget menu(&log, "menu", 0, 0, 1, 1);
    splash.SetTexture(&texture, kU, kV);
    splash.Configure(1.0f, 3.0f, &menu);
    sm.AddScreen(&splash);
    sm.Frame(0.0f, false);
    sm.Frame(0.5f, false);
    EXPECT_NEAR(static_cast<int>(window.ReadPixel(160, 120) >> 16), 128, 2); // half way in
    sm.Frame(0.6f, false);
    EXPECT_EQ(splash.GetState(), FadeInPictureNidget::STATE_Holding);
    EXPECT_EQ(window.ReadPixel(160, 120), 0xFFFFFFu);
    for (int i = 0; i < 7; ++i)
        sm.Frame(0.5f, false); // 3.5 s: the hold is over
    EXPECT_EQ(splash.GetState(), FadeInPictureNidget::STATE_FadingOut);
    sm.Frame(0.6f, false);
    sm.Frame(0.6f, false);
    EXPECT_TRUE(sm.IsRegistered(&menu));
    EXPECT_FALSE(sm.IsRegistered(&splash));
    EXPECT_EQ(splash.GetState(), FadeInPictureNidget::STATE_FadingIn); // ready to replay
}

TEST_F(Pictures, ClicksSkipTheHoldThenTheFade) {
    FadeInPictureNidget splash;
    ProbeNidget menu(&log, "menu", 0, 0, 1, 1);
    splash.Configure(1.0f, 3.0f, &menu);
    sm.AddScreen(&splash);
    sm.Frame(0.0f, false);
    sm.Frame(0.4f, false);
    splash.MouseUp(0); // during the fade-in: fade out from here
    EXPECT_EQ(splash.GetState(), FadeInPictureNidget::STATE_FadingOut);
    EXPECT_FLOAT_EQ(splash.GetBrightness(), 0.4f);
    sm.Frame(0.1f, false);
    EXPECT_FLOAT_EQ(splash.GetBrightness(), 0.3f);
    splash.MouseUp(0); // during the fade-out: hand over now
    sm.ApplyPending();
    EXPECT_TRUE(sm.IsRegistered(&menu));
}

TEST_F(Pictures, AnOverlayReportsPressesAndTakesItsParentsAlpha) {
    ColourQuad screen(0, 0, 1, 1, 1, 1, 1);
    ProbeNidget owner(&log, "owner", 0, 0, 1, 1);
    Overlay panel(0.25f, 0.25f, 0.5f, 0.5f);
    owner.AddChild(&panel);
    ProbeNidget::SetName(&panel, "panel");
    sm.Register(&screen);
    sm.Register(&owner);
    owner.SetAlpha(0.5f);
    sm.Frame(0.0f, false);
    // Black at 0.85 x 0.5 = 0.425 over white leaves 0.575 of white.
    EXPECT_NEAR(static_cast<int>(window.ReadPixel(160, 120) & 0xFF), 147, 2);
    EXPECT_EQ(window.ReadPixel(82, 62), 0xFFFFFFu); // outside the rounded corner
    EXPECT_EQ(window.ReadPixel(10, 10), 0xFFFFFFu);
    panel.MouseDown(2);
    EXPECT_EQ(log.back(), "owner.OnClick(2,panel)");
    // A panel that opens over another dims the whole frame first.
    panel.SetDimBehind(0.5f);
    owner.SetAlpha(1.0f);
    sm.Frame(0.0f, false);
    EXPECT_NEAR(static_cast<int>(window.ReadPixel(10, 10) & 0xFF), 128, 2);
    // Then its own black at 0.85 over what is left.
    EXPECT_NEAR(static_cast<int>(window.ReadPixel(160, 120) & 0xFF), 19, 2);
}

// An opaque picture drawn without blending (at full alpha, or translucent as
// the first layer of the cleared frame) looks as it would blended, and leaves
// blending on for what comes after it.
TEST_F(Pictures, OpaquePicturesLookTheSameDrawnWithoutBlending) {
    imageRec image;
    image.width = image.height = 4;
    image.bytesPerPixel = 3;
    image.pixels.assign(4 * 4 * 3, 0);
    for (size_t i = 0; i < image.pixels.size(); i += 3) {
        image.pixels[i] = 200;
        image.pixels[i + 1] = 120;
        image.pixels[i + 2] = 40;
    }
    CTexture texture;
    texture.Upload(image);
    ASSERT_TRUE(texture.IsOpaque());
    const struct {
        float alpha;
        bool overCleared;
        uint32_t colour;
    } cases[] = {
        {1.0f, false, 0xC87828},
        {1.0f, true, 0xC87828},
        // 0.85 of (200, 120, 40) over black, blended or not.
        {0.85f, false, 0xAA6622},
        {0.85f, true, 0xAA6622},
    };
    for (const auto& c : cases) {
        PictureNidget picture(0, 0, 1, 1);
        picture.SetTexture(&texture, kU, kV);
        picture.SetColour(1, 1, 1, c.alpha);
        picture.SetOverClearedFrame(c.overCleared);
        sm.Register(&picture);
        sm.Frame(0.02f, false);
        sm.Unregister(&picture);
        const uint32_t got = window.ReadPixel(160, 120);
        for (int shift : {16, 8, 0})
            EXPECT_NEAR((got >> shift) & 0xFF, (c.colour >> shift) & 0xFF, 1)
                << c.alpha << " " << c.overCleared;
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
    }
}
