// Text widgets measured and drawn with a real TrueType font.
#include "widgets/TextNidget.h"
#include "GlWindow.h"
#include "TempDir.h"
#include "TestApp.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "media/NFont.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Gives each test a 320 x 240 window and a 20-size font. The font is declared last, so it is
// destroyed before the folder and the application it was set up with.
class Texts : public ::testing::Test {
protected:
    Texts() : window(GlWindow::Get(320, 240)), app(320, 240) {
        app.Init();
        app.Resize(320, 240);
        // Throws when the system lacks this font, which fails the test before anything is
        // measured.
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   dir.Path() / "font.ttf");
        DataFolder::Set(dir.Path().string());
        // Has to run between the two Set calls, while the data folder is the one holding the copy.
        font.Init(".\\data\\font.ttf", 20);
        DataFolder::Set("");
    }
    // Columns of the window row y that hold ink.
    std::pair<int, int> InkColumns(int y) const {
        // Both stay -1 for a row without ink. Any pixel that is not black counts, so this needs a
        // black background.
        int first = -1, last = -1;
        for (int x = 0; x < window.Width(); ++x)
            if (window.ReadPixel(x, y) != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return {first, last};
    }
    GlWindow& window;
    TestApp app;
    TempDir dir;
    NFont font;
};

} // namespace

TEST_F(Texts, ACentredTextStaysCentredOnItsAnchorAsItChanges) {
    TextNidget text("Hi", &font, 0.5f, 0.5f);
    text.SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Middle);
    for (const char* s : {"Hi", "A much longer line", "Two\nlines"}) {
        text.SetText(s);
        EXPECT_FLOAT_EQ(text.GetCentreX(), 0.5f) << s;
        EXPECT_FLOAT_EQ(text.GetCentreY(), 0.5f) << s;
        EXPECT_GT(text.GetW(), 0.0f);
    }
    // The loop left the two-line text in place, so this is its height.
    const float twoLines = text.GetH();
    text.SetText("One");
    EXPECT_GT(twoLines, text.GetH());
    const float narrow = text.GetW();
    text.SetScale(2.0f);
    EXPECT_FLOAT_EQ(text.GetW(), 2 * narrow);
    EXPECT_FLOAT_EQ(text.GetCentreX(), 0.5f);
}

TEST_F(Texts, RightAndBottomAlignmentPutTheAnchorAtTheFarEdges) {
    TextNidget text("Edge", &font, 0.9f, 0.8f);
    text.SetAlignment(TextNidget::ALIGN_Right, TextNidget::ALIGN_Bottom);
    // The left edge is the anchor less the width, so it has to move whenever the measured width
    // does.
    EXPECT_FLOAT_EQ(text.GetX() + text.GetW(), 0.9f);
    EXPECT_FLOAT_EQ(text.GetY() + text.GetH(), 0.8f);
}

TEST_F(Texts, AMoveTweenMovesTheAnchor) {
    TextNidget text("Move", &font, 0.1f, 0.1f);
    text.SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
    ScreenManager& sm = *app.GetScreenManager();
    sm.AddMoveTween({&text}, 0.1f, 0.5f, 0.1f, 0.3f, 1.0f, nullptr, 0);
    // One step of the full duration lands on the end values without drawing a frame. Had the tween
    // moved the left edge instead of the anchor, the centre would be off by half the width.
    sm.UpdateTweens(1.0f);
    EXPECT_FLOAT_EQ(text.GetAnchorX(), 0.5f);
    EXPECT_FLOAT_EQ(text.GetCentreX(), 0.5f);
    EXPECT_FLOAT_EQ(text.GetY(), 0.3f);
}

TEST_F(Texts, PercentSignsArePrintedAsTheyAre) {
    TextNidget percent("100%d", &font, 0.0f, 0.0f);
    TextNidget literal("100", &font, 0.0f, 0.0f);
    float w = 0, h = 0;
    // MeasureText takes a printf format, so the doubled sign measures as "100%d". The widget must
    // come out equally wide, which shows that its text is not read as a format.
    MeasureText(&font, &w, &h, "100%%d");
    EXPECT_FLOAT_EQ(percent.GetW(), w);
    EXPECT_GT(percent.GetW(), literal.GetW());
}

TEST_F(Texts, ACentredTextIsDrawnAroundItsAnchor) {
    ScreenManager& sm = *app.GetScreenManager();
    TextNidget text("MMMM", &font, 0.5f, 0.4f);
    text.SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
    sm.Register(&text);
    sm.Frame(0.0f, false);
    // Row 96 + 10 = 106 lies a little below the top of the text, where it crosses the upright
    // strokes of the letters.
    const auto ink = InkColumns(static_cast<int>(0.4f * 240) + 10);
    ASSERT_GE(ink.first, 0);
    EXPECT_NEAR((ink.first + ink.second) / 2.0, 160.0, 3.0);
    EXPECT_FALSE(font.IsCentred()); // the centred mode is cleared after printing
}

// Wrapping breaks long lines at their last space that fits, keeps the lines
// given, never breaks a word too long for the width, and leaves GetText as
// it was set.
TEST_F(Texts, WrappedLinesBreakAtSpacesAndFitTheWidth) {
    const std::string given = "one two three four five six\nseven eight nine ten eleven";
    TextNidget text(given, &font, 0.0f, 0.0f);
    // The width of the longer given line, as nothing is wrapped yet; half of it forces both lines
    // to break.
    const float whole = text.GetW();
    text.SetWrapWidth(whole * 0.5f);
    EXPECT_EQ(text.GetText(), given);
    const std::string shown = text.GetShownText();
    std::string joined = shown;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    std::string flat = given;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    EXPECT_EQ(joined, flat); // only spaces became line breaks
    // One break was given, so more than two means that wrapping added at least two.
    EXPECT_GT(std::count(shown.begin(), shown.end(), '\n'), 2);
    EXPECT_LE(text.GetW(), whole * 0.5f + 1e-5f);
    size_t start = 0;
    for (size_t end = shown.find('\n'); start < shown.size();
         start = end + 1, end = shown.find('\n', start)) {
        TextNidget line(shown.substr(start, end - start), &font, 0.0f, 0.0f);
        EXPECT_LE(line.GetW(), whole * 0.5f + 1e-5f) << line.GetText();
        // The last line has no break after it. Without this exit, npos + 1 would wrap start round
        // to 0 and the loop would begin again.
        if (end == std::string::npos)
            break;
    }
    text.SetText("unbreakable");
    // About 3 pixels of the 320, far less than the word needs.
    text.SetWrapWidth(0.01f);
    EXPECT_EQ(text.GetShownText(), "unbreakable");
}
