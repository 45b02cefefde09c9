#include "media/BigArchive.h"
#include "ArchiveWriter.h"
#include "TempDir.h"
#include "media/ArchiveScrambler.h"

#include <gtest/gtest.h>
#include <numeric>
#include <zlib.h>

namespace {

std::vector<uint8_t> Sequence(size_t n, uint8_t start = 0) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), start);
    return v;
}

// An archive of a few entries, as the packer writes it.
std::vector<uint8_t> SampleArchive() {
    ArchiveWriter writer;
    writer.Add("\\sound\\beep1.wav", Sequence(10));
    writer.Add("\\empty.txt", {});
    writer.Add("\\Button1.tga", Sequence(1000, 7));
    writer.Add("\\sound\\beep1.wav", Sequence(3)); // a second entry of the same name
    return writer.Build();
}

void PutInt(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

} // namespace

TEST(ArchiveScrambler, ReordersWholeGroupsOnlyAndRestoresThem) {
    const std::vector<uint8_t> plain = Sequence(10);
    std::vector<uint8_t> data = plain;
    ArchiveScrambler::Scramble(data.data(), data.size());
    EXPECT_NE(data, plain);
    EXPECT_EQ(data[8], 8); // the trailing partial group is stored as it is
    EXPECT_EQ(data[9], 9);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(data[i], plain[ArchiveScrambler::kOrder[i]]);
        EXPECT_EQ(data[4 + i], plain[4 + ArchiveScrambler::kOrder[i]]);
    }
    ArchiveScrambler::Unscramble(data.data(), data.size());
    EXPECT_EQ(data, plain);
}

TEST(BigArchive, FindsEntriesByExactNameAndReadsThem) {
    const auto bytes = SampleArchive();
    TempDir dir;
    BigArchive archive(dir.Write("zandrel.BIG", bytes), false);
    ASSERT_EQ(archive.GetCount(), 4);
    EXPECT_FALSE(archive.IsDamaged());
    EXPECT_EQ(archive.FindEntry("\\sound\\beep1.wav"), 0); // the first of two equal names
    EXPECT_EQ(archive.FindEntry("\\button1.tga"), -1);     // names are case-sensitive
    EXPECT_EQ(archive.FindEntry("\\Button1.tga"), 2);
    EXPECT_EQ(archive.FindEntry("sound\\beep1.wav"), -1);
    EXPECT_EQ(archive.GetEntry(-1), nullptr);
    EXPECT_EQ(archive.GetEntry(4), nullptr);

    const std::vector<uint8_t>* beep = archive.GetEntry("\\sound\\beep1.wav");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(*beep, Sequence(10));
    EXPECT_EQ(archive.GetEntry(0), beep); // kept: the same buffer again
    const std::vector<uint8_t>* empty = archive.GetEntry("\\empty.txt");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());

    auto detached = archive.DetachEntry(2);
    ASSERT_TRUE(detached.has_value());
    EXPECT_EQ(*detached, Sequence(1000, 7));
    EXPECT_FALSE(archive.GetEntryInfo(2).data.has_value()); // forgotten...
    EXPECT_EQ(*archive.GetEntry(2), Sequence(1000, 7));     // ...and read again on demand
}

TEST(BigArchive, AMissingFileIsAnEmptyArchive) {
    BigArchive archive("/nonexistent/zandrel.BIG", false);
    EXPECT_EQ(archive.GetCount(), 0);
    EXPECT_FALSE(archive.IsDamaged());
    EXPECT_EQ(archive.FindEntry("\\x"), -1);
}

TEST(BigArchive, ADirectoryThatDoesNotFitEmptiesTheArchive) {
    const auto good = SampleArchive();
    const size_t firstNameLength = 4;
    std::vector<std::pair<const char*, std::vector<uint8_t>>> cases;
    auto with = [&](const char* what, size_t at, int32_t v) {
        auto b = good;
        PutInt(b, at, v);
        cases.emplace_back(what, b);
    };
    with("negative count", 0, -1);
    with("huge count", 0, 0x7FFFFFFF);
    with("count past the end", 0, 500);
    with("negative name length", firstNameLength, -5);
    with("name running past the end", firstNameLength, 0x7FFFFF00);
    cases.emplace_back("cut inside the directory",
                       std::vector<uint8_t>(good.begin(), good.begin() + 30));
    cases.emplace_back("three bytes", std::vector<uint8_t>(good.begin(), good.begin() + 3));
    for (const auto& [what, bytes] : cases) {
        BigArchive archive = BigArchive::FromBytes(bytes.data(), bytes.size());
        EXPECT_EQ(archive.GetCount(), 0) << what;
        EXPECT_TRUE(archive.IsDamaged()) << what;
    }
}

TEST(BigArchive, AnEntryThatCannotBeReadIsAbsentAndTheOthersStillLoad) {
    const auto good = SampleArchive();
    // The first entry's fields follow its 4-byte name length and 16-byte name.
    const size_t sizes = 4 + 4 + 16, stored = sizes + 4, offset = sizes + 8;
    BigArchive pristine = BigArchive::FromBytes(good.data(), good.size());
    const int32_t dataAt = pristine.GetEntryInfo(0).dataOffset;
    const int32_t storedSize = pristine.GetEntryInfo(0).compressedSize;

    std::vector<std::pair<const char*, std::vector<uint8_t>>> cases;
    auto with = [&](const char* what, size_t at, int32_t v) {
        auto b = good;
        PutInt(b, at, v);
        cases.emplace_back(what, b);
    };
    with("offset past the end", offset, static_cast<int32_t>(good.size()) + 10);
    with("negative offset", offset, -4);
    with("stored bytes past the end", stored, static_cast<int32_t>(good.size()));
    with("negative stored size", stored, -1);
    with("negative size", sizes, -1);
    with("impossible inflation ratio", sizes, 0x7FFFFFFF);
    with("more bytes claimed than inflate", sizes, 11);
    with("fewer bytes claimed than inflate", sizes, 9);
    auto corrupt = good;
    corrupt[static_cast<size_t>(dataAt + storedSize / 2)] ^= 0xFF;
    cases.emplace_back("corrupted stream", corrupt);
    for (const auto& [what, bytes] : cases) {
        BigArchive archive = BigArchive::FromBytes(bytes.data(), bytes.size());
        ASSERT_EQ(archive.GetCount(), 4) << what;
        EXPECT_EQ(archive.GetEntry(0), nullptr) << what;
        ASSERT_NE(archive.GetEntry(2), nullptr) << what;
        EXPECT_EQ(*archive.GetEntry(2), Sequence(1000, 7)) << what;
    }
}
