// The data folder the build made: every file the game loads is there, loose
// and in the archive, and the game's own readers accept it.
#include "SharedResources.h"
#include "media/BigArchive.h"
#include "media/CTexture.h"
#include "media/DataFolder.h"
#include "media/LoadDataFile.h"
#include "media/NFont.h"
#include "platform/IconFile.h"
#include "platform/MessageBoxes.h"

#include <GlWindow.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Points the data folder at the build's output and collects message boxes as text, so a complaint
// from a reader is recorded and answered with Ok. Tests name files by game path, which DataFolder
// turns into a host path for the loose copy and an entry name for the archive. Both the folder and
// the handler are global, and the handler captures the fixture, so the destructor must clear it
// before the object is gone.
class BuiltData : public ::testing::Test {
protected:
    BuiltData() {
        DataFolder::Set(ZANDREL_DATA_DIR);
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r.text);
            return MessageBoxAnswer::Ok;
        });
    }
    ~BuiltData() override {
        SetMessageBoxHandler(nullptr);
        DataFolder::Set("");
    }
    std::vector<std::string> boxes;
};

// Every picture the game loads, by its game path.
std::vector<std::string> Pictures() {
    // Taken from the game's own table, so a picture added there is tested without a change here.
    return std::vector<std::string>(std::begin(gTextureNames), std::end(gTextureNames));
}

std::string EntryOf(const std::string& gamePath) {
    return DataFolder::ToEntryName(gamePath);
}

} // namespace

TEST_F(BuiltData, EveryPictureIsLooseInTheArchiveAndReadable) {
    BigArchive archive(DataFolder::ToHostPath(kArchivePath), false);
    ASSERT_GT(archive.GetCount(), 0);
    for (const std::string& path : Pictures()) {
        EXPECT_TRUE(std::filesystem::exists(DataFolder::ToHostPath(path))) << path;
        const auto* packed = archive.GetEntry(EntryOf(path));
        // Ends the test on a missing entry, because the comparison below dereferences the pointer.
        ASSERT_NE(packed, nullptr) << path;
        std::ifstream loose(DataFolder::ToHostPath(path), std::ios::binary);
        EXPECT_EQ(*packed, std::vector<uint8_t>(std::istreambuf_iterator<char>(loose), {})) << path;
        CTexture reader;
        const auto image = reader.ReadPicture(path);
        ASSERT_TRUE(image.has_value()) << path;
        EXPECT_GT(image->width, 0);
    }
    // A message box fails the test even when every picture was returned.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BuiltData, TheFontsAreMadeFromTheBuiltFiles) {
    GlWindow::Get();
    NFont bitmap, small, large;
    EXPECT_TRUE(bitmap.InitBitmap(".\\data\\porkyfont.tga", ".\\data\\porkyfont.csv"));
    EXPECT_NO_THROW(small.Init(".\\data\\FairyDustB.ttf", 26));
    EXPECT_NO_THROW(large.Init(".\\data\\jokewood.ttf", 32));
    int w = 0, h = 0;
    MeasureTextPixels(&bitmap, &w, &h, "Zandrel");
    EXPECT_GT(w, 100);
    // A font that gave all characters one width would fail here.
    EXPECT_GT(bitmap.GetAdvance('M'), bitmap.GetAdvance('.'));
}

TEST_F(BuiltData, TheWindowIconHasBothSizes) {
    std::ifstream in(std::string(ZANDREL_DATA_DIR) + "/quillet.ico", std::ios::binary);
    // A file that cannot be opened gives an empty vector at this point, not an error.
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    const auto images = IconFile::Read(bytes.data(), bytes.size());
    EXPECT_NE(IconFile::Find(images, 32, 32), nullptr);
    EXPECT_NE(IconFile::Find(images, 16, 16), nullptr);
}
