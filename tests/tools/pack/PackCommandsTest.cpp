/*
 * Runs the pack tool's create, list, extract and verify commands inside the test process and
 * checks their exit codes, their text and the files they leave. Pack gathers each run into an
 * Outcome, and the input files are built in TempDir folders. The runs expect 0 for success, 1 for
 * refused files or unusable paths and 2 for a wrong command line. The last test gives entry names
 * straight to SafeExtractPath, without an archive.
 */
#include "PackCommands.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <zlib.h>

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

// Each run gets fresh streams, so an Outcome holds the text of that run alone.
Outcome Pack(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = PackCommands::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// A 2 x 2 uncompressed 24-bit TGA: bottom row red, blue; top row green, white.
std::vector<uint8_t> SmallTga() {
    Bytes b;
    // The 18-byte header: type 2 is uncompressed true colour, and the closing 0 puts the origin at
    // the bottom left, so the bottom row is stored first.
    b.U8(0).U8(0).U8(2).Fill(9, 0).U16(2).U16(2).U8(24).U8(0);
    // Pixels are stored blue, green, red, so 0, 0, 255 is red.
    b.Raw({0, 0, 255, 255, 0, 0, 0, 255, 0, 255, 255, 255});
    return b.data;
}

// The first row of pixels of an RGB PNG written by the tool.
std::vector<uint8_t> PngFirstRow(const std::string& path, size_t rowBytes) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    const std::string text(png.begin(), png.end());
    // Only the first IDAT chunk is read, so the whole compressed picture must lie in that one.
    const size_t at = text.find("IDAT");
    // The four bytes before a PNG chunk's name hold its length, highest byte first.
    const uint32_t length =
        (png[at - 4] << 24) | (png[at - 3] << 16) | (png[at - 2] << 8) | png[at - 1];
    std::vector<uint8_t> raw(4096);
    uLongf rawSize = raw.size();
    uncompress(raw.data(), &rawSize, &png[at + 4], length);
    // Each PNG row starts with a filter byte, skipped here. No filter is undone, so the result is
    // pixels only if the row was stored unfiltered.
    return std::vector<uint8_t>(raw.begin() + 1, raw.begin() + 1 + static_cast<long>(rowBytes));
}

} // namespace

TEST(ZandrelPack, CreatesListsAndExtractsAnArchive) {
    TempDir data, out;
    data.Write("button1.tga", SmallTga());
    data.Write("sound/beep1.wav", {1, 2, 3, 4, 5});
    const std::string archive = data / "zandrel.BIG";
    Outcome r = Pack({"create", archive, data.Path().string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The archive lies in the folder being packed, so this second run meets the file left by the
    // first; packing it would add a third name to the listing.
    r = Pack({"create", archive, data.Path().string()}); // the archive never packs itself
    ASSERT_EQ(r.code, 0) << r.err;
    r = Pack({"list", archive});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string name;
    long size = 0, stored = 0;
    lines >> name >> size >> stored;
    EXPECT_EQ(name, "\\button1.tga");
    // 18 header bytes and 2 x 2 pixels of 3 bytes: 18 + 12 = 30.
    EXPECT_EQ(size, 30);
    lines >> name >> size >> stored;
    EXPECT_EQ(name, "\\sound\\beep1.wav");
    EXPECT_EQ(size, 5);
    // Reading a further name must fail, which proves there are just two entries.
    EXPECT_FALSE(lines >> name);

    r = Pack({"extract", archive, out.Path().string()});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream beep(out / "sound/beep1.wav", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(beep), {}),
              (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST(ZandrelPack, VerifySaysWhatTheGameSeesAndWritesPicturesAsSeen) {
    TempDir data, pngs;
    data.Write("button1.tga", SmallTga());
    data.Write("porkyfont.csv", {'1', ',', '2'});
    Outcome r = Pack({"verify", data.Path().string(), "--png", pngs.Path().string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("button1.tga: picture 2 x 2 RGB"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("porkyfont.csv: data, 3 bytes"), std::string::npos) << r.out;
    // Row 0 of the upload is drawn at the bottom, so the PNG's top row is the
    // file's last row: green, white.
    EXPECT_EQ(PngFirstRow(pngs / "button1.tga.png", 6),
              (std::vector<uint8_t>{0, 255, 0, 255, 255, 255}));

    data.Write("bad.tga", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 16, 0, 0, 0});
    // A JPEG start marker and one APP1 segment, whose length of 4 counts its own two bytes; no
    // picture follows.
    data.Write("photo.jpg", {0xFF, 0xD8, 0xFF, 0xE1, 0, 4, 'E', 'x'});
    // The two good files are still in the folder. Both bad ones must be reported in one run, so a
    // refusal may not end the run early, yet it must turn the exit code to 1.
    r = Pack({"verify", data.Path().string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("bad.tga: refused: Invalid imageRec information"), std::string::npos);
    EXPECT_NE(r.out.find("photo.jpg: refused:"), std::string::npos);
}

TEST(ZandrelPack, UsageMistakesAndUnreadablePathsFailClearly) {
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{}, 2, "usage:"},
        {{"pack", "a", "b"}, 2, "usage:"},
        {{"verify", "/x", "--jpg", "y"}, 2, "usage:"},
        {{"list", "/nonexistent/zandrel.BIG"}, 1, "no such archive"},
        {{"create", "/tmp/x.BIG", "/nonexistent/dir"}, 1, "not a directory"},
        {{"verify", "/nonexistent/dir"}, 1, "not a directory"},
        {{"extract", "/nonexistent/zandrel.BIG", "/tmp"}, 1, "no such archive"},
    };
    for (const auto& c : cases) {
        const Outcome r = Pack(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// An empty path means the name is refused. A name has to start with a backslash, and forward
// slashes separate folders too: \a/../../b climbs one level above the target, just as \a\..\..\b
// does.
TEST(ZandrelPack, ExtractKeepsEveryEntryInsideTheTargetFolder) {
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"\\sound\\pop1.wav", "/out/sound/pop1.wav"},
        {"\\..\\evil", ""},
        {"\\a\\..\\..\\b", ""},
        {"\\a\\\\b", ""},
        {"\\a/../../b", ""},
        {"\\C:x", ""},
        {"relative.tga", ""},
        {"\\", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackCommands::SafeExtractPath("/out", c.name), c.path) << c.name;
}
