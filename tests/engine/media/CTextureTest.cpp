// Pictures loaded into real textures in a hidden window.
#include "media/CTexture.h"
#include "ArchiveWriter.h"
#include "GlWindow.h"
#include "JpegEncoder.h"
#include "TempDir.h"
#include "media/DataFolder.h"
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// A 3 x 2 uncompressed 24-bit TGA (rows of 9 bytes: not a multiple of four).
std::vector<uint8_t> Tga3x2() {
    // The header is 18 bytes: no id, no colour map, type 2 for uncompressed true colour, nine zero
    // bytes, then width, height, depth and descriptor.
    Bytes b;
    b.U8(0).U8(0).U8(2).Fill(9, 0).U16(3).U16(2).U8(24).U8(0);
    // Every pixel gets its own values, up to 50, 51, 52 for the last, so a shifted row or swapped
    // channel shows.
    for (int i = 0; i < 6; ++i)
        b.U8(10 * i).U8(10 * i + 1).U8(10 * i + 2); // B, G, R
    return b.data;
}

// Gives each test a window with an OpenGL context, an empty data folder of its own and a list of
// the message boxes asked for, which are recorded and answered with Ok.
class Textures : public ::testing::Test {
protected:
    Textures() {
        // The window comes first because texture calls need a current context.
        GlWindow::Get();
        DataFolder::Set(dir.Path().string());
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return MessageBoxAnswer::Ok;
        });
    }
    ~Textures() override {
        // The handler holds a pointer to this fixture and must be gone before the fixture is.
        SetMessageBoxHandler(nullptr);
        DataFolder::Set("");
    }
    // The texture's pixels as OpenGL holds them, 4 bytes each.
    std::vector<uint8_t> Texels(const CTexture& t, int* w, int* h) {
        // The size query and the read below act on whichever texture is bound.
        t.Bind();
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, h);
        std::vector<uint8_t> texels(static_cast<size_t>(*w) * *h * 4);
        // With an alignment of 1 the rows follow each other without padding, so texel (x, y)
        // starts at byte (y * w + x) * 4.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }
    TempDir dir;
    std::vector<MessageBoxRequest> boxes;
};

} // namespace

// OpenGL by default expects rows to start at multiples of four bytes. With 9-byte rows the second
// would then be read from byte 12 instead of 9, and texels 3 to 5 would be wrong.
TEST_F(Textures, UploadsA24BitPictureWithOddRowLengthIntact) {
    dir.Write("odd.tga", Tga3x2());
    CTexture texture;
    ASSERT_TRUE(texture.Load(".\\data\\odd.tga"));
    int w = 0, h = 0;
    const auto texels = Texels(texture, &w, &h);
    ASSERT_EQ(w, 3);
    ASSERT_EQ(h, 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(texels[i * 4 + 0], 10 * i + 2) << i; // R
        EXPECT_EQ(texels[i * 4 + 2], 10 * i) << i;     // B
        // The picture has no alpha, and OpenGL fills in 255.
        EXPECT_EQ(texels[i * 4 + 3], 255) << i;
    }
    EXPECT_TRUE(boxes.empty());
}

// The three files hold the same TGA bytes, so only the name decides. Capitals are accepted, while
// jpeg ends in peg, which no reader takes.
TEST_F(Textures, ChoosesTheReaderByTheLastThreeLetters) {
    dir.Write("upper.TGA", Tga3x2());
    dir.Write("photo.jpeg", Tga3x2());
    dir.Write("picture.png", Tga3x2());
    CTexture texture;
    EXPECT_TRUE(texture.Load(".\\data\\upper.TGA"));
    EXPECT_FALSE(texture.Load(".\\data\\photo.jpeg"));
    EXPECT_FALSE(texture.Load(".\\data\\picture.png"));
    // The first load succeeded, so this also shows that a failed load leaves no earlier texture
    // behind.
    EXPECT_FALSE(texture.IsLoaded());
    EXPECT_EQ(texture.GetName(), 0u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Textures, LoadingAgainReplacesTheOldTexture) {
    dir.Write("a.tga", Tga3x2());
    CTexture texture;
    ASSERT_TRUE(texture.Load(".\\data\\a.tga"));
    const GLuint first = texture.GetName();
    ASSERT_TRUE(texture.Load(".\\data\\a.tga"));
    EXPECT_TRUE(glIsTexture(texture.GetName()));
    // OpenGL may give the freed name out again, so the old name may still be a texture, but only
    // if it is the new one.
    EXPECT_FALSE(glIsTexture(first) && first != texture.GetName());
}

TEST_F(Textures, ARefusedTgaTellsThePlayerAndAMissingOneDoesNot) {
    CTexture texture;
    EXPECT_FALSE(texture.Load(".\\data\\missing.tga"));
    EXPECT_TRUE(boxes.empty());
    // The width is 0 and the height 2: the file is found, but its header is refused.
    dir.Write("flat.tga", Bytes().U8(0).U8(0).U8(2).Fill(9, 0).U16(0).U16(2).U8(24).U8(0).data);
    EXPECT_FALSE(texture.Load(".\\data\\flat.tga"));
    // The count must hold before boxes[0] is read.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid imageRec information");
    EXPECT_EQ(boxes[0].caption, "ERROR");
}

TEST_F(Textures, BitmapsAreReadFromLooseFilesOnly) {
    // One 24-bit pixel: 14 bytes of file header and 40 of info header put it at offset 54, and a
    // fourth byte pads the row.
    const std::vector<uint8_t> bmp = Bytes()
                                         .Text("BM")
                                         .U32(0)
                                         .U32(0)
                                         .U32(54)
                                         .U32(40)
                                         .U32(1)
                                         .U32(1)
                                         .U16(1)
                                         .U16(24)
                                         .Fill(24, 0)
                                         .Raw({1, 2, 3, 0})
                                         .data;
    ArchiveWriter writer;
    writer.Add("\\packed.bmp", bmp);
    dir.Write("zandrel.BIG", writer.Build());
    CTexture texture;
    EXPECT_FALSE(texture.Load(".\\data\\packed.bmp"));
    dir.Write("loose.bmp", bmp);
    // The same bytes load as a loose file, so the refusal above was due to where they lay, not to
    // what they hold.
    EXPECT_TRUE(texture.Load(".\\data\\loose.bmp"));
    int w = 0, h = 0;
    const auto texels = Texels(texture, &w, &h);
    // The file stores blue, green, red as 1, 2, 3, so red comes out as 3 and blue as 1.
    EXPECT_EQ(texels[0], 3);
    EXPECT_EQ(texels[2], 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Textures, AJpegsTopLeftPixelEndsInTheLastUploadedRow) {
    // White picture with a red top-left corner block, 16 x 16 so whole MCUs.
    RgbPicture picture;
    picture.width = picture.height = 16;
    picture.rgb.assign(16 * 16 * 3, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Clearing green and blue in a white pixel leaves pure red.
            uint8_t* p = &picture.rgb[(y * 16 + x) * 3];
            p[1] = p[2] = 0;
        }
    dir.Write("photo.jpg", JpegEncoder::Encode(picture, JpegOptions{}));
    CTexture texture;
    ASSERT_TRUE(texture.Load(".\\data\\photo.jpg"));
    int w = 0, h = 0;
    const auto texels = Texels(texture, &w, &h);
    ASSERT_EQ(w, 16);
    ASSERT_EQ(h, 16);
    // Row 15 starts at texel 240, byte 960. JPEG is lossy, so the colours are checked against
    // bounds and not for equality.
    const uint8_t* lastRowFirst = &texels[static_cast<size_t>(15 * 16) * 4];
    EXPECT_GT(lastRowFirst[0], 200);
    EXPECT_LT(lastRowFirst[1], 60);
    EXPECT_EQ(lastRowFirst[3], 255);
    const uint8_t* firstRowFirst = &texels[0];
    EXPECT_GT(firstRowFirst[1], 200); // white at the picture's bottom-left
}

// Whether every texel is opaque, which lets a picture be drawn without
// blending: pictures without alpha, and JPEGs (decoded with alpha 255), are.
TEST_F(Textures, KnowsWhetherEveryTexelIsOpaque) {
    // The alpha of the first case is not used, as three-byte pixels have none. In the last, a
    // single texel at 254 is enough to make the picture not opaque.
    const struct {
        int bytesPerPixel;
        uint8_t alpha;
        bool opaque;
    } cases[] = {{3, 0, true}, {4, 255, true}, {4, 254, false}};
    for (const auto& c : cases) {
        imageRec image;
        image.width = image.height = 2;
        image.bytesPerPixel = c.bytesPerPixel;
        image.pixels.assign(static_cast<size_t>(4 * c.bytesPerPixel), 255);
        if (c.bytesPerPixel == 4)
            image.pixels[7] = c.alpha; // the second texel's alpha
        CTexture texture;
        EXPECT_FALSE(texture.IsOpaque()); // nothing loaded yet
        texture.Upload(image);
        EXPECT_EQ(texture.IsOpaque(), c.opaque) << c.bytesPerPixel << " " << int(c.alpha);
    }
    JpegOptions options;
    dir.Write("photo.jpg", JpegEncoder::Encode(JpegEncoder::TestPicture(16, 16), options));
    CTexture photo;
    ASSERT_TRUE(photo.Load(".\\data\\photo.jpg"));
    EXPECT_TRUE(photo.IsOpaque());
}

// A small JPEG whose header claims a huge picture is refused before its
// pixels are held: larger than a texture can be, or than a file of its size
// could describe. The process's peak memory shows nothing that size was
// ever made.
TEST_F(Textures, AJpegClaimingMoreThanItCouldHoldIsRefusedUnread) {
    const std::vector<uint8_t> small = JpegEncoder::Encode(JpegEncoder::TestPicture(16, 16));
    // Returns a copy of the small file with only the size in its header changed. After the FF C0
    // marker come two length bytes and one of precision, then the height and the width, high byte
    // first: 16384 is written as 40 00.
    auto claiming = [&](int width, int height) {
        std::vector<uint8_t> file = small;
        for (size_t i = 0; i + 8 < file.size(); ++i)
            if (file[i] == 0xFF && file[i + 1] == 0xC0) { // the frame header
                file[i + 5] = uint8_t(height >> 8);
                file[i + 6] = uint8_t(height);
                file[i + 7] = uint8_t(width >> 8);
                file[i + 8] = uint8_t(width);
                break;
            }
        return file;
    };
    // The limit depends on the driver, so the too-wide case is built from it.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 16);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const struct {
        const char* why;
        int width, height;
    } cases[] = {
        {"more pixels than the file could describe", 16384, 16384},
        {"wider than a texture", largest + 8, 8},
    };
    for (const auto& c : cases) {
        dir.Write("huge.jpg", claiming(c.width, c.height));
        CTexture texture;
        EXPECT_FALSE(texture.Load(".\\data\\huge.jpg")) << c.why;
        EXPECT_FALSE(texture.IsLoaded()) << c.why;
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // 16384 x 16384 pixels at three bytes each would take 768 MiB, far above this bound of 64 MiB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kB more at the peak";
    // Claiming the true size goes through the same patching and loads, so the refusals come from
    // the numbers claimed.
    dir.Write("fine.jpg", claiming(16, 16));
    EXPECT_TRUE(CTexture().Load(".\\data\\fine.jpg"));
}
