// Fonts made in a hidden window and drawn: what reaches the screen is read
// back and the ink found.
#include "media/NFont.h"
#include "FrameCapture.h"
#include "GlWindow.h"
#include "TempDir.h"
#include "media/DataFolder.h"
#include "platform/MessageBoxes.h"

#include <GL/glu.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Colours hold R, G, B and A from the highest byte to the lowest, so kRed is full red with full
// alpha.
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlue = 0x0000FFFF;

// A file that cannot be opened gives an empty vector, because the stream iterator is at its end
// from the start.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The font file with its glyf table (every outline) overwritten.
std::vector<uint8_t> WithDamagedOutlines(std::vector<uint8_t> font) {
    // Font files store numbers with the high byte first. The lambdas refer to the font by
    // reference and do no range checks, so the input has to be a complete font file.
    const auto u16 = [&](size_t at) { return size_t(font[at]) << 8 | font[at + 1]; };
    const auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
    for (size_t table = 0; table < u16(4); ++table) {
        // The table directory starts after a 12-byte header and each record takes 16 bytes: tag,
        // checksum, offset, length. Table 2, for example, has its record at byte 44, its offset at
        // 52 and its length at 56.
        const size_t record = 12 + 16 * table;
        if (std::string(font.begin() + record, font.begin() + record + 4) == "glyf")
            std::fill_n(font.begin() + u32(record + 8), u32(record + 12), 0xFF);
    }
    // The directory and the other tables keep their bytes, so the file still opens as a font and
    // fails later, when a glyph is loaded.
    return font;
}

// A picture given as R, G, B, A words, top row first.
struct Picture {
    // Pixels are stored row by row without padding, so rgba has to hold exactly width times height
    // words.
    int width, height;
    std::vector<uint32_t> rgba;
    // Nothing is clipped: the rectangle must lie inside the picture. One that is too wide would
    // run on into the start of the next row.
    void Fill(int x, int y, int w, int h, uint32_t colour) {
        for (int row = y; row < y + h; ++row)
            std::fill_n(&rgba[static_cast<size_t>(row) * width + x], w, colour);
    }
    // Uncompressed TGA, bottom row first, B, G, R[, A].
    std::vector<uint8_t> Tga(unsigned bits) const {
        Bytes b;
        // This is the 18-byte TGA header. Type 2 is uncompressed true colour, the nine zeros cover
        // the colour map fields and the origin, and the final descriptor byte of 0 puts the first
        // stored row at the bottom.
        b.U8(0).U8(0).U8(2).Fill(9, 0).U16(width).U16(height).U8(bits).U8(0);
        for (int row = height - 1; row >= 0; --row)
            for (int x = 0; x < width; ++x) {
                const uint32_t p = rgba[static_cast<size_t>(row) * width + x];
                // Shifting by 8, 16 and 24 picks B, G and R out of the word. kBlue, 0x0000FFFF, is
                // written as FF 00 00, followed by its alpha FF when the picture has 32 bits.
                b.U8((p >> 8) & 0xFF).U8((p >> 16) & 0xFF).U8(p >> 24);
                if (bits == 32)
                    b.U8(p & 0xFF);
            }
        return b.data;
    }
};

// The test bitmap font: 'a' 10 x 20 (red top half, green bottom half),
// 'b' 12 x 20 and 'c' 9 x 20 white, 'o' 4 x 20 white written with a minus
// sign on its advance (10) and offset (3), and 'W' 200 x 20, white for its
// first 128 columns and blue after. Every other code is empty.
Picture BitmapPicture() {
    // The background is zero in alpha as well as in colour, so texels between the characters are
    // transparent.
    Picture p{256, 64, std::vector<uint32_t>(256 * 64, 0)};
    p.Fill(0, 0, 10, 10, kRed);
    p.Fill(0, 10, 10, 10, kGreen);
    p.Fill(16, 0, 12, 20, kWhite);
    p.Fill(32, 0, 9, 20, kWhite);
    p.Fill(48, 0, 4, 20, kWhite);
    // 'W' starts at row 24, below the 20 rows used by the other characters. Its two parts, 128 and
    // 72 columns, make up the 200 that its record gives as its width.
    p.Fill(0, 24, 128, 20, kWhite);
    p.Fill(128, 24, 72, 20, kBlue);
    return p;
}

std::string BitmapCsv() {
    std::string csv;
    // Records carry no character code: their position in the file is the code, so every code needs
    // a line. The fields are x, y, width, height, advance and offset, with x and y matching the
    // rectangles filled in BitmapPicture.
    for (int c = 0; c < NFont::kCharacters; ++c) {
        const char* record = "0,0,0,0,0,0";
        if (c == 'a')
            record = "0,0,10,20,10,0";
        else if (c == 'b')
            record = "16,0,12,20,12,0";
        else if (c == 'c')
            record = "32,0,9,20,9,0";
        else if (c == 'o')
            record = "48,0,4,20,-10,-3";
        else if (c == 'W')
            record = "0,24,200,20,200,0";
        csv += std::string(record) + "\r\n";
    }
    return csv;
}

struct Box {
    // The edges are inclusive, and the starting values lie outside any window, so the first ink
    // pixel replaces all four. Ask Empty() before using the other methods, since their results
    // mean nothing for a box without ink.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    // The last pixel reaches to right + 1. A box over columns 40 to 49 is therefore centred on 45,
    // not 44.5.
    float CentreX() const { return (left + right + 1) / 2.0f; }
};

// The window's back buffer, read once.
class Frame {
public:
    Frame() : m_width(GlWindow::Get().Width()), m_height(GlWindow::Get().Height()) {
        m_rgb.resize(static_cast<size_t>(m_width) * m_height * 3);
        // Rows of three-byte pixels need not be a multiple of four bytes long. With the default
        // alignment of 4, OpenGL would pad them, and the data would no longer fit the tightly
        // packed buffer.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, m_width, m_height, GL_RGB, GL_UNSIGNED_BYTE, m_rgb.data());
    }
    // RGB with y counted from the top.
    uint32_t At(int x, int y) const {
        // OpenGL returns the bottom row first, so y = 0 at the top reads the last stored row,
        // m_height - 1.
        const uint8_t* p = &m_rgb[(static_cast<size_t>(m_height - 1 - y) * m_width + x) * 3];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    // One channel above half brightness is enough. Faint smoothed edges do not count, which keeps
    // the measured boxes to the solid part of the text.
    bool Ink(int x, int y) const {
        const uint32_t p = At(x, y);
        return ((p >> 16) & 0xFF) > 128 || ((p >> 8) & 0xFF) > 128 || (p & 0xFF) > 128;
    }
    // Both rows are inclusive, and toRow is cut to the last row of the window, so the default
    // covers the whole frame. If nothing is found, the box stays Empty().
    Box InkBox(int fromRow = 0, int toRow = INT_MAX) const {
        Box box;
        for (int y = fromRow; y <= std::min(toRow, m_height - 1); ++y)
            for (int x = 0; x < m_width; ++x)
                if (Ink(x, y))
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
        return box;
    }
    // The ink of each band of rows with ink, top band first.
    std::vector<Box> Lines() const {
        std::vector<Box> lines;
        for (int y = 0; y < m_height; ++y) {
            if (!RowHasInk(y))
                continue;
            const int top = y;
            // This moves y to the last row of the band, and the outer loop then continues with the
            // row below it. Two lines of text separated by no blank row would come out as a single
            // box.
            while (y + 1 < m_height && RowHasInk(y + 1))
                ++y;
            lines.push_back(InkBox(top, y));
        }
        return lines;
    }
    bool operator==(const Frame& other) const { return m_rgb == other.m_rgb; }

private:
    bool RowHasInk(int y) const {
        for (int x = 0; x < m_width; ++x)
            if (Ink(x, y))
                return true;
        return false;
    }
    int m_width, m_height;
    std::vector<uint8_t> m_rgb;
};

// Gives each test a fresh data folder and a cleared window with identity matrices, so one viewport
// unit spans the window and text is drawn in white on black. Message boxes are recorded instead of
// shown, and a test fails if one was requested.
class NFontTest : public ::testing::Test {
protected:
    NFontTest() : window(GlWindow::Get()) {
        DataFolder::Set(dir.Path().string());
        // The handler keeps a pointer to this fixture, so the destructor has to remove it before
        // boxes goes away.
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r.text);
            return MessageBoxAnswer::Ok;
        });
        glViewport(0, 0, window.Width(), window.Height());
        // The order matters: the loop ends with the model-view matrix selected, which is the mode
        // the tests expect for their own translations.
        for (GLenum mode : {GL_PROJECTION, GL_MODELVIEW}) {
            glMatrixMode(mode);
            glLoadIdentity();
        }
        glColor4f(1, 1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    ~NFontTest() override {
        SetMessageBoxHandler(nullptr);
        DataFolder::Set("");
        EXPECT_EQ(boxes, std::vector<std::string>{});
    }
    void MakeSans(NFont& font, int size) {
        dir.Write("sans.ttf", ReadFile(kDejaVu));
        font.Init(".\\data\\sans.ttf", size);
    }
    // A failed ASSERT leaves just this helper. The calling test goes on, with the failure
    // recorded.
    void MakeBitmap(NFont& font) {
        WriteBitmapFiles();
        ASSERT_TRUE(font.InitBitmap(".\\data\\font.tga", ".\\data\\font.csv"));
    }
    // The default of 32 bits keeps the alpha channel. Passing 24 produces the picture that
    // InitBitmap is expected to refuse.
    void WriteBitmapFiles(unsigned bits = 32) {
        dir.Write("font.tga", BitmapPicture().Tga(bits));
        const std::string csv = BitmapCsv();
        dir.Write("font.csv", std::vector<uint8_t>(csv.begin(), csv.end()));
    }
    // Viewport units of a pixel position.
    float X(float pixels) const { return pixels / window.Width(); }
    float Y(float pixels) const { return pixels / window.Height(); }

    GlWindow& window;
    TempDir dir;
    std::vector<std::string> boxes;
};

// The texture a character's list binds (drawing it once on the way).
GLuint TextureOf(const NFont& font, int c) {
    // A character's list moves the matrix on by its advance. Saving the matrix around the call
    // lets TexturesOf run through all codes without the pen wandering off.
    glPushMatrix();
    glCallList(font.GetListBase() + c);
    glPopMatrix();
    // The binding survives glPopMatrix, which restores the matrix and nothing else.
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<GLuint>(name);
}

// Reads the names while the lists still exist. A test has to call this before remaking the font,
// because afterwards the old lists can no longer tell their textures.
std::vector<GLuint> TexturesOf(const NFont& font) {
    std::vector<GLuint> names;
    for (int c = 0; c < NFont::kCharacters; ++c)
        names.push_back(TextureOf(font, c));
    return names;
}

// True when no list or texture of the old font is left, except for names
// the new font was given again.
void ExpectReleased(GLuint oldBase, const std::vector<GLuint>& oldTextures, const NFont& now) {
    const std::vector<GLuint> current = now.IsMade() ? TexturesOf(now) : std::vector<GLuint>{};
    // OpenGL may hand out a deleted name again, so a name that still exists is no proof of a leak
    // if the new font is using it.
    const std::set<GLuint> reused(current.begin(), current.end());
    for (int c = 0; c < NFont::kCharacters; ++c) {
        const GLuint list = oldBase + c;
        // The new font owns one run of kCharacters lists starting at its base. An old list name
        // inside that run belongs to the new font.
        const bool listReused = now.IsMade() && list >= now.GetListBase() &&
                                list < now.GetListBase() + NFont::kCharacters;
        EXPECT_TRUE(listReused || !glIsList(list)) << c;
        EXPECT_TRUE(reused.count(oldTextures[c]) || !glIsTexture(oldTextures[c])) << c;
    }
}

} // namespace

TEST_F(NFontTest, TrueTypeTextMeasuresItsLinesInWholePixels) {
    // The height is the font size plus one whole-pixel line step for each newline. The step is
    // size / 0.63 cut down: 26 gives 41.27, so 41, and 32 gives 50.79, so 50. An empty text still
    // has the height of one line.
    const struct {
        int size;
        const char* text;
        int height;
    } cases[] = {
        {26, "", 26},
        {26, "H\nH", 26 + 41},
        {32, "H\nH", 32 + 50},
        {26, "\n\n", 26 + 2 * 41},
    };
    for (const auto& c : cases) {
        NFont font;
        MakeSans(font, c.size);
        // Starting from -1 shows that both results are written, even when the answer is 0.
        int w = -1, h = -1;
        MeasureTextPixels(&font, &w, &h, "%s", c.text);
        EXPECT_EQ(h, c.height) << c.size << " " << c.text;
        const bool hasH = std::strchr(c.text, 'H') != nullptr;
        // The lines hold at most one H each, so the widest line is one advance of H, or 0 where
        // there is no H.
        EXPECT_EQ(w, hasH ? static_cast<int>(font.GetAdvance('H')) : 0) << c.text;
    }
}

TEST_F(NFontTest, TrueTypeAdvancesAreWholePixelsAtPointsOf96Dpi) {
    NFont font;
    MakeSans(font, 26);
    // A point is 1/72 inch, so 26 * 96 / 72 gives 34.67 pixels an em, and H comes to 1540 * 34.67
    // / 2048, about 26.07. The tolerance of one pixel leaves room for rounding to a whole advance.
    EXPECT_EQ(font.GetHeight(), 26);
    // 26 points at 96 dpi are 34.7 pixels an em; DejaVu's H is 1540 of 2048.
    EXPECT_NEAR(font.GetAdvance('H'), 1540 * 34.67 / 2048, 1.0);
    for (int c = 0; c < NFont::kCharacters; ++c)
        EXPECT_EQ(font.GetAdvance(c), std::floor(font.GetAdvance(c))) << c;
    // A and V are a pair that fonts commonly set closer together, so a plain sum of advances would
    // not match if kerning were applied.
    const int sum = 2 * static_cast<int>(font.GetAdvance('A') + font.GetAdvance('V'));
    int w = 0, h = 0;
    MeasureTextPixels(&font, &w, &h, "AVAV");
    EXPECT_EQ(w, sum); // no kerning
    int withHigh = 0;
    // The literal is split after \xff because A is a hexadecimal digit too, and the escape would
    // otherwise take it in as part of the number.
    MeasureTextPixels(&font, &withHigh, &h,
                      "A\xe9V\xff"
                      "AV");
    EXPECT_EQ(withHigh, sum); // codes of 128 and above count nothing
}

TEST_F(NFontTest, BitmapTextIsAsWideAsItsWidestLine) {
    NFont font;
    MakeBitmap(font);
    EXPECT_EQ(font.GetHeight(), 20);
    // Unlike the width, the height depends on the newlines alone: 20 / 0.63 is 31.7, cut to 31 for
    // every step. Two newlines give 20 + 62 = 82, where cutting just the total would give 83.
    const struct {
        std::string text;
        int width, height;
    } cases[] = {
        {"abc", 10 + 12 + 9, 20},
        {"b\nabc\nc", 31, 20 + 2 * 31},
        {"W\na", 200, 20 + 31},
        {std::string(600, 'b'), 600 * 12, 20}, // longer than 511 is measured whole
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        MeasureTextPixels(&font, &w, &h, "%s", c.text.c_str());
        EXPECT_EQ(w, c.width) << c.text.substr(0, 20);
        EXPECT_EQ(h, c.height) << c.text.substr(0, 20);
    }
}

TEST_F(NFontTest, MeasureTextGivesFractionsOfTheViewport) {
    NFont font;
    MakeBitmap(font);
    // The expected divisors are the width less x and the height less y, 190 and 80 here. A
    // viewport at the origin would not show the difference.
    glViewport(10, 20, 200, 100);
    float w = 0, h = 0;
    // The format is expanded before measuring: the text becomes "abc" and "b", 31 pixels wide and
    // 20 + 31 = 51 high.
    MeasureText(&font, &w, &h, "abc\n%s", "b");
    EXPECT_FLOAT_EQ(w, 31.0f / (200 - 10));
    EXPECT_FLOAT_EQ(h, 51.0f / (100 - 20));
}

TEST_F(NFontTest, ABitmapCharacterIsDrawnUprightWithItsTopAtThePrintPosition) {
    NFont font;
    MakeBitmap(font);
    Print(&font, X(40), Y(30), 1.0f, 0.0f, "a");
    const Frame frame;
    const Box ink = frame.InkBox();
    EXPECT_EQ(ink.left, 40);
    EXPECT_EQ(ink.top, 30);
    EXPECT_EQ(ink.Width(), 10);
    EXPECT_EQ(ink.Height(), 20);
    // These samples are rows 1 and 18 of the glyph, well away from the colour change at row 10.
    // Red above green shows that the picture is not drawn upside down.
    EXPECT_EQ(frame.At(44, 31), 0xFF0000u);
    EXPECT_EQ(frame.At(44, 48), 0x00FF00u);
}

TEST_F(NFontTest, SignsInTheCsvAreSkipped) {
    NFont font;
    MakeBitmap(font);
    // The record says -10, and the minus sign is passed over, so the advance reads as 10.
    EXPECT_EQ(font.GetAdvance('o'), 10.0f);
    Print(&font, X(40), Y(30), 1.0f, 0.0f, "oa");
    const Frame frame;
    // The offset of 3 moves 'o' left of the pen; its advance of 10 places 'a'.
    EXPECT_EQ(frame.InkBox().left, 37);
    // 'a' starts at 40 + 10 = 50. Column 49 is blank, since 'o' covers just columns 37 to 40.
    EXPECT_EQ(frame.At(50, 31), 0xFF0000u);
    EXPECT_FALSE(frame.Ink(49, 31));
}

TEST_F(NFontTest, ACharacterWiderThanTheCellIsCutTo128Pixels) {
    NFont font;
    MakeBitmap(font);
    Print(&font, 0.0f, 0.0f, 1.0f, 0.0f, "W");
    const Frame frame;
    // Past column 128 the quad only shows the clamped edge, faded into the
    // transparent border: faint grey, never the blue of columns 128-199.
    for (int x = 0; x < 128; ++x)
        EXPECT_EQ(frame.At(x, 10), 0xFFFFFFu) << x;
    // Column 128 is left out, because the filter may still mix in a good part of the white edge
    // there. Equal red and blue means grey, while any of the picture's blue would raise the low
    // byte alone.
    for (int x = 129; x < 200; ++x) {
        EXPECT_FALSE(frame.Ink(x, 10)) << x;
        EXPECT_EQ(frame.At(x, 10) >> 16, frame.At(x, 10) & 0xFF) << x;
    }
    // The quad keeps the full width of 200 although its image is cut, so the window is black again
    // beyond it.
    EXPECT_EQ(frame.At(201, 10), 0u);
}

TEST_F(NFontTest, EachLineIsOneLineStepTimesScaleBelowTheLastAt) {
    NFont font;
    MakeBitmap(font);
    for (const float scale : {0.5f, 1.0f, 2.0f}) {
        // Every round draws into the same back buffer, so the ink of the round before has to go
        // first.
        glClear(GL_COLOR_BUFFER_BIT);
        Print(&font, X(20), Y(10), scale, 0.0f, "b\nb\nb");
        const std::vector<Box> lines = Frame().Lines();
        ASSERT_EQ(lines.size(), 3u) << scale;
        EXPECT_NEAR(lines[0].top, 10, 1) << scale;
        for (int i = 0; i < 3; ++i) {
            // Drawing uses the line step uncut, unlike measuring. At scale 2 the third line starts
            // 2 * 2 * 31.75 = 127 pixels below the first, where a step cut to 31 would give 124
            // and miss the tolerance.
            EXPECT_NEAR(lines[i].top - lines[0].top, i * scale * 20 / 0.63, 1.0) << scale;
            EXPECT_NEAR(lines[i].Height(), 20 * scale, 1.0) << scale;
            EXPECT_NEAR(lines[i].left, 20, 1) << scale;
        }
    }
}

TEST_F(NFontTest, CentredTextCentresEveryLineOnItsOwnWidth) {
    NFont font;
    MakeBitmap(font);
    const struct { float centreX, scale; } cases[] = {{0.5f, 1.0f}, {0.5f, 2.0f}, {0.25f, 1.0f}};
    for (const auto& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        font.SetCentred(true, c.centreX);
        // The x of 0.9 has no effect while centring is on. The lines are expected around centreX
        // instead.
        Print(&font, 0.9f, Y(10), c.scale, 0.0f, "bbb\nc\nbcb");
        font.SetCentred(false);
        const std::vector<Box> lines = Frame().Lines();
        ASSERT_EQ(lines.size(), 3u) << c.centreX;
        // These are sums of advances: three b's of 12, one c of 9, and 12 + 9 + 12. As the widths
        // differ, centring the block as a whole would put the second line in the wrong place.
        const int widths[] = {36, 9, 33};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(lines[i].CentreX(), c.centreX * window.Width(), 1.0) << c.centreX;
            EXPECT_NEAR(lines[i].Width(), widths[i] * c.scale, 1.0) << c.centreX;
        }
    }
}

TEST_F(NFontTest, ScaleAngleAndTheModelViewApplyAboutThePen) {
    NFont font;
    MakeBitmap(font);
    // A quarter turn stands "bbb" (36 x 20) up, its bottom on the pen.
    Print(&font, X(160), Y(100), 1.0f, 90.0f, "bbb");
    Box ink = Frame().InkBox();
    EXPECT_EQ(ink.Width(), 20);
    EXPECT_EQ(ink.Height(), 36);
    // The pen is at the bottom left of the upright text, at x 160 and 100 + 20 = 120 from the top.
    // Turned anticlockwise, the text rises from there and its height extends to the left, covering
    // columns 140 to 159 and rows 84 to 119.
    EXPECT_EQ(ink.right, 159);
    EXPECT_EQ(ink.bottom, 119);
    // The current model-view goes inside the scale: 5 units are 10 pixels.
    glClear(GL_COLOR_BUFFER_BIT);
    glTranslatef(5.0f, 0.0f, 0.0f);
    Print(&font, X(40), Y(30), 2.0f, 0.0f, "b");
    glLoadIdentity();
    ink = Frame().InkBox();
    // The text starts at 40 and moves by 5 * 2, so its left edge is at 50. Applied outside the
    // scale, the translation would have put it at 45.
    EXPECT_EQ(ink.left, 50);
    EXPECT_EQ(ink.Width(), 24);
}

TEST_F(NFontTest, PrintLeavesTheCallersStateAsItWas) {
    NFont font;
    MakeBitmap(font);
    // Everything is set differently from what text drawing needs: another matrix mode, a
    // projection of its own, depth testing on, texturing and blending off, and a list base that is
    // not the font's. Whatever Print changes and does not restore shows up below.
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 1, 0, 1, -1, 1);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glListBase(7);
    GLfloat before[16], after[16];
    glGetFloatv(GL_PROJECTION_MATRIX, before);
    Print(&font, 0.1f, 0.1f, 1.0f, 0.0f, "abc\nabc");
    glGetFloatv(GL_PROJECTION_MATRIX, after);
    // The matrix is compared exactly, so it has to be saved and restored. Undoing a transformation
    // by its inverse could leave rounding errors.
    EXPECT_TRUE(std::equal(before, before + 16, after));
    GLint mode = 0, base = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_LIST_BASE, &base);
    EXPECT_EQ(mode, GL_PROJECTION);
    EXPECT_EQ(base, 7);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // The window is shared by the tests, so the state changed here is put back. The projection is
    // still the selected matrix when it is reset.
    glDisable(GL_DEPTH_TEST);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

TEST_F(NFontTest, ATrueTypeSpaceHasNoImageButAdvances) {
    NFont font;
    MakeSans(font, 26);
    Print(&font, X(20), Y(20), 1.0f, 0.0f, "   ");
    EXPECT_TRUE(Frame().InkBox().Empty());
    EXPECT_GT(font.GetAdvance(' '), 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Print(&font, X(20), Y(20), 1.0f, 0.0f, "HH");
    const Box together = Frame().InkBox();
    glClear(GL_COLOR_BUFFER_BIT);
    Print(&font, X(20), Y(20), 1.0f, 0.0f, "H H");
    const Box apart = Frame().InkBox();
    // Both texts begin and end with the same H, so the side margins of the glyph cancel out and
    // the difference is exactly the advance of the space.
    EXPECT_EQ(apart.Width() - together.Width(), static_cast<int>(font.GetAdvance(' ')));
}

TEST_F(NFontTest, TrueTypeGlyphsAreWhiteCoverageInAPowerOfTwoAtlas) {
    NFont font;
    MakeSans(font, 26);
    // The size and image queries below read whatever texture is bound. TextureOf draws a character
    // in between, but its list binds this same atlas, as the next check confirms.
    glBindTexture(GL_TEXTURE_2D, font.GetAtlas().GetTexture());
    EXPECT_EQ(TextureOf(font, 'H'), font.GetAtlas().GetTexture()); // its list draws from it
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    ASSERT_GT(w, 1);
    // A power of two has a single bit set, so 256 & 255 is 0 while 300 & 299 is not. Zero would
    // pass as well, hence the check above that w is greater than 1.
    EXPECT_EQ(w & (w - 1), 0);
    EXPECT_EQ(h & (h - 1), 0);
    std::vector<uint8_t> texels(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    int covered = 0;
    for (size_t i = 0; i < texels.size(); i += 4) {
        // Red and blue have to equal alpha, so each texel holds its coverage in the colour
        // channels as well as in alpha.
        EXPECT_EQ(texels[i], texels[i + 3]) << i;
        EXPECT_EQ(texels[i + 2], texels[i + 3]) << i;
        covered += texels[i + 3] == 255;
    }
    // An atlas of zeros would satisfy all the comparisons in the loop. Demanding fully covered
    // texels shows that glyphs were really drawn into it.
    EXPECT_GT(covered, 100);
}

TEST_F(NFontTest, PercentSignsInTheFormatPrintOnce) {
    NFont font;
    MakeSans(font, 26);
    Print(&font, X(20), Y(20), 1.0f, 0.0f, "50%%");
    const Frame formatted;
    glClear(GL_COLOR_BUFFER_BIT);
    Print(&font, X(20), Y(20), 1.0f, 0.0f, "%s", "50%");
    EXPECT_TRUE(formatted == Frame());
    glClear(GL_COLOR_BUFFER_BIT);
    // The percent signs now come in through the argument, which must not be treated as a format
    // again. Both are drawn, so the frame differs from the first one.
    Print(&font, X(20), Y(20), 1.0f, 0.0f, "%s", "50%%");
    EXPECT_FALSE(formatted == Frame());
}

TEST_F(NFontTest, FreeTypeFailuresThrowTheirTexts) {
    const std::string opening =
        "FT_New_Face failed (there is probably a problem with your font file)";
    const struct {
        const char* file;
        // No value means the file is never written, while an empty vector writes a file of no
        // bytes. Both have to end in the same error.
        std::optional<std::vector<uint8_t>> bytes;
        std::string error;
    } cases[] = {
        {"missing.ttf", std::nullopt, opening},
        {"empty.ttf", std::vector<uint8_t>{}, opening},
        {"text.ttf", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'},
         opening},
        {"glyphs.ttf", WithDamagedOutlines(ReadFile(kDejaVu)), "FT_Load_Glyph failed"},
    };
    for (const auto& c : cases) {
        if (c.bytes)
            dir.Write(c.file, *c.bytes);
        NFont font;
        try {
            font.Init(std::string(".\\data\\") + c.file, 26);
            // Reached just when Init returns normally, so a missing exception counts as a failure.
            ADD_FAILURE() << c.file << " made a font";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.error) << c.file;
        }
        // The exception must not leave a half-made font behind that a later Print would try to
        // use.
        EXPECT_FALSE(font.IsMade()) << c.file;
    }
}

TEST_F(NFontTest, MakingAFontAgainDeletesTheOldListsAndAtlas) {
    NFont font;
    MakeSans(font, 26);
    // The first round replaces a TrueType font by another, the second replaces it by a bitmap
    // font, so both ways of making a font have to release what was there.
    for (int again = 0; again < 2; ++again) {
        const GLuint oldBase = font.GetListBase();
        // The old names have to be collected before the font is made again, since they are read by
        // calling the old lists.
        const std::vector<GLuint> oldTextures = TexturesOf(font);
        if (again == 0)
            MakeSans(font, 32);
        else
            MakeBitmap(font);
        ASSERT_TRUE(font.IsMade());
        ExpectReleased(oldBase, oldTextures, font);
    }
    EXPECT_EQ(font.GetHeight(), 20);
}

TEST_F(NFontTest, AnUnreadableBitmapFontLeavesNoFont) {
    std::string shortCsv = BitmapCsv();
    // Cutting at the last comma removes the final field of the final record. All the other records
    // stay complete, so the reader has to notice a single missing number at the very end.
    shortCsv.erase(shortCsv.rfind(','));
    const struct {
        const char* name;
        const char* tga;
        const char* csv;
        unsigned bits;
        std::string csvText;
    } cases[] = {
        {"missing csv", "font.tga", "none.csv", 32, BitmapCsv()},
        {"missing picture", "none.tga", "font.csv", 32, BitmapCsv()},
        {"24-bit picture", "font.tga", "font.csv", 24, BitmapCsv()},
        {"short csv", "font.tga", "font.csv", 32, shortCsv},
    };
    for (const auto& c : cases) {
        NFont font;
        // A good font is made first, so each failure has something to discard. Its files are then
        // overwritten with those of the case.
        MakeBitmap(font);
        const GLuint oldBase = font.GetListBase();
        const std::vector<GLuint> oldTextures = TexturesOf(font);
        dir.Write("font.tga", BitmapPicture().Tga(c.bits));
        dir.Write("font.csv", std::vector<uint8_t>(c.csvText.begin(), c.csvText.end()));
        EXPECT_FALSE(
            font.InitBitmap(std::string(".\\data\\") + c.tga, std::string(".\\data\\") + c.csv))
            << c.name;
        EXPECT_FALSE(font.IsMade()) << c.name;
        // The advances of the former font have to be gone too, or text would still be measured
        // with a font that cannot be drawn.
        EXPECT_EQ(font.GetAdvance('a'), 0.0f) << c.name;
        ExpectReleased(oldBase, oldTextures, font);
    }
}

TEST_F(NFontTest, PrintWithAFontNotMadeDrawsNothing) {
    NFont font;
    MakeBitmap(font); // lists that a font with none could end up calling
    std::string everyCode;
    // Code 0 is left out because it would end the string, and the newline is replaced by a space
    // to keep the text on one line.
    for (int c = 1; c < 256; ++c)
        everyCode += c == '\n' ? ' ' : static_cast<char>(c);
    NFont empty;
    Print(&empty, 0.0f, 0.0f, 1.0f, 0.0f, "%s", everyCode.c_str());
    EXPECT_TRUE(Frame().InkBox().Empty());
    int w = -1, h = -1;
    MeasureTextPixels(&empty, &w, &h, "%s", everyCode.c_str());
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// Print draws a line as one batch what each character's own list draws: the
// same pixels (within two levels: the pen's place is summed in another
// order), at any scale and angle, for both kinds of font.
TEST_F(NFontTest, TextPrintedAsOneBatchLooksAsDrawnByEachCharactersList) {
    const int w = window.Width(), h = window.Height();
    // Draws the text the plain way, one list per character, as the reference for Print. It works
    // in window pixels and leaves both matrices at identity, as the fixture had them.
    auto drawnByLists = [&](const NFont& font, const char* text, float x, float y, float scale,
                            float angle) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(0, w, 0, h);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Print counts y from the top and OpenGL from the bottom, and the pen sits at the bottom
        // of the line. At scale 0.6 the bitmap font's pen is therefore 20 * 0.6 = 12 pixels below
        // the given position.
        glTranslatef(x * w, h - h * y - font.GetHeight() * scale, 0.0f);
        // The scale and the turn come after the translation in the code, so they act about the pen
        // and not about the corner of the window.
        glScalef(scale, scale, 1.0f);
        glRotatef(angle, 0.0f, 0.0f, 1.0f);
        glPushAttrib(GL_ENABLE_BIT | GL_LIST_BIT);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glListBase(font.GetListBase());
        // Each byte of the text is added to the list base to find its list, and each list moves
        // the matrix on for the next one.
        glCallLists(static_cast<GLsizei>(strlen(text)), GL_UNSIGNED_BYTE, text);
        glPopAttrib();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        return FrameCapture::Read(w, h);
    };
    NFont sans, bitmap;
    MakeSans(sans, 19);
    MakeBitmap(bitmap);
    // The test bitmap font has a, b, c and o (which steps back).
    const struct {
        NFont* font;
        const char* text;
        float scale, angle;
    } cases[] = {{&sans, "Level 12: Wj|!q", 1.0f, 0.0f},
                 {&sans, "Level 12: Wj|!q", 1.7f, 30.0f},
                 {&bitmap, "abc oboa", 1.0f, 0.0f},
                 {&bitmap, "abc oboa", 0.6f, -20.0f}};
    for (const auto& c : cases) {
        glClear(GL_COLOR_BUFFER_BIT);
        Print(c.font, 0.05f, 0.3f, c.scale, c.angle, "%s", c.text);
        // The pixels have to be copied out before the clear, because the reference is drawn into
        // the same buffer.
        const FrameCapture printed = FrameCapture::Read(w, h);
        glClear(GL_COLOR_BUFFER_BIT);
        const FrameCapture listed = drawnByLists(*c.font, c.text, 0.05f, 0.3f, c.scale, c.angle);
        EXPECT_LE(printed.LargestDifference(listed), 2) << c.scale << " " << c.angle;
        // This measures the frame drawn by the lists. Without it, two blank frames would count as
        // equal and the comparison would prove nothing.
        EXPECT_GT(Frame().InkBox().Width(), 20); // something was drawn
    }
}
