/*
 * Builds archives in memory with ArchiveWriter, overwrites chosen bytes and checks what BigArchive
 * then reports. An archive reaches the reader as a file in a TempDir or as plain bytes through
 * FromBytes, and one test compares the two routes. The directory comes first: a 4-byte count, then
 * for each entry a name length, the name, the size, the stored size and the data offset. A
 * directory that does not fit empties the whole archive, while an entry that cannot be read is
 * null and leaves the others usable.
 */
#include "media/BigArchive.h"
#include "ArchiveWriter.h"
#include "TempDir.h"
#include "media/ArchiveScrambler.h"

#include <gtest/gtest.h>
#include <numeric>
#include <sys/resource.h>
#include <zlib.h>

namespace {

// The values wrap at 256: Sequence(1000, 7) runs from 7 to 255 and goes on with 0 at index 249.
// With n of 0 the result is empty.
std::vector<uint8_t> Sequence(size_t n, uint8_t start = 0) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), start);
    return v;
}

// An archive of a few entries, as the packer writes it.
std::vector<uint8_t> SampleArchive() {
    // The order of these calls fixes the indices 0 to 3 that the tests use. Entry 1 has no bytes,
    // to tell an empty entry from an unreadable one.
    ArchiveWriter writer;
    writer.Add("\\sound\\beep1.wav", Sequence(10));
    writer.Add("\\empty.txt", {});
    writer.Add("\\Button1.tga", Sequence(1000, 7));
    writer.Add("\\sound\\beep1.wav", Sequence(3)); // a second entry of the same name
    return writer.Build();
}

// Overwrites four bytes in place, lowest byte first, so b must already reach at + 4. 500 becomes
// F4 01 00 00 and -1 becomes four FF bytes; the shift is done on the unsigned value so that
// negative numbers work too.
void PutInt(std::vector<uint8_t>& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

} // namespace

TEST(ArchiveScrambler, ReordersWholeGroupsOnlyAndRestoresThem) {
    const std::vector<uint8_t> plain = Sequence(10);
    std::vector<uint8_t> data = plain;
    ArchiveScrambler::Scramble(data.data(), data.size());
    // Without this check, an order that moved nothing would pass the loop below as well.
    EXPECT_NE(data, plain);
    EXPECT_EQ(data[8], 8); // the trailing partial group is stored as it is
    EXPECT_EQ(data[9], 9);
    // Ten bytes make two groups of four and a rest of two. Each plain byte equals its own index,
    // so a mismatch shows which position the byte came from.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(data[i], plain[ArchiveScrambler::kOrder[i]]);
        EXPECT_EQ(data[4 + i], plain[4 + ArchiveScrambler::kOrder[i]]);
    }
    ArchiveScrambler::Unscramble(data.data(), data.size());
    EXPECT_EQ(data, plain);
}

TEST(BigArchive, FindsEntriesByExactNameAndReadsThem) {
    const auto bytes = SampleArchive();
    // The file has to stay in place while the archive is in use, because entries are read from it
    // on demand.
    TempDir dir;
    BigArchive archive(dir.Write("zandrel.BIG", bytes), false);
    ASSERT_EQ(archive.GetCount(), 4);
    EXPECT_FALSE(archive.IsDamaged());
    EXPECT_EQ(archive.FindEntry("\\sound\\beep1.wav"), 0); // the first of two equal names
    EXPECT_EQ(archive.FindEntry("\\button1.tga"), -1);     // names are case-sensitive
    EXPECT_EQ(archive.FindEntry("\\Button1.tga"), 2);
    // The leading backslash is part of the name, so leaving it out finds nothing.
    EXPECT_EQ(archive.FindEntry("sound\\beep1.wav"), -1);
    EXPECT_EQ(archive.GetEntry(-1), nullptr);
    EXPECT_EQ(archive.GetEntry(4), nullptr);

    const std::vector<uint8_t>* beep = archive.GetEntry("\\sound\\beep1.wav");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(*beep, Sequence(10));
    EXPECT_EQ(archive.GetEntry(0), beep); // kept: the same buffer again
    // An entry of no bytes gives a pointer to an empty buffer; null is kept for entries that are
    // absent or unreadable.
    const std::vector<uint8_t>* empty = archive.GetEntry("\\empty.txt");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());

    // Detaching hands the buffer to the caller, so the archive has to go back to the file for the
    // next GetEntry(2).
    auto detached = archive.DetachEntry(2);
    ASSERT_TRUE(detached.has_value());
    EXPECT_EQ(*detached, Sequence(1000, 7));
    EXPECT_FALSE(archive.GetEntryInfo(2).data.has_value()); // forgotten...
    EXPECT_EQ(*archive.GetEntry(2), Sequence(1000, 7));     // ...and read again on demand
}

TEST(BigArchive, AMissingFileIsAnEmptyArchive) {
    BigArchive archive("/nonexistent/zandrel.BIG", false);
    EXPECT_EQ(archive.GetCount(), 0);
    // IsDamaged is what separates a missing file from a broken one, since both have a count of 0.
    EXPECT_FALSE(archive.IsDamaged());
    EXPECT_EQ(archive.FindEntry("\\x"), -1);
}

TEST(BigArchive, ADirectoryThatDoesNotFitEmptiesTheArchive) {
    const auto good = SampleArchive();
    // The first name length follows the 4-byte count directly.
    const size_t firstNameLength = 4;
    std::vector<std::pair<const char*, std::vector<uint8_t>>> cases;
    auto with = [&](const char* what, size_t at, int32_t v) {
        auto b = good;
        PutInt(b, at, v);
        cases.emplace_back(what, b);
    };
    with("negative count", 0, -1);
    with("huge count", 0, 0x7FFFFFFF);
    // An entry takes at least 16 directory bytes even with an empty name, so 500 of them need 8000
    // bytes, more than the whole sample holds.
    with("count past the end", 0, 500);
    with("negative name length", firstNameLength, -5);
    // The length is still positive, so it is caught by comparing it with the bytes left, not by
    // its sign.
    with("name running past the end", firstNameLength, 0x7FFFFF00);
    // Byte 30 lies inside the first entry's stored size, which covers bytes 28 to 31.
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
    // An unchanged archive tells where entry 0's stored bytes lie, so that the corrupted case
    // below hits them.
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
    // The length alone would equal the file's, but it is counted from the entry's offset and so
    // runs past the end.
    with("stored bytes past the end", stored, static_cast<int32_t>(good.size()));
    with("negative stored size", stored, -1);
    with("negative size", sizes, -1);
    // Deflate expands by about 1032 to 1 at best, so the few stored bytes of a 10-byte entry
    // cannot yield 2 GiB.
    with("impossible inflation ratio", sizes, 0x7FFFFFFF);
    // The entry really inflates to 10 bytes. One more and one fewer are both refused: the size
    // must match exactly.
    with("more bytes claimed than inflate", sizes, 11);
    with("fewer bytes claimed than inflate", sizes, 9);
    auto corrupt = good;
    corrupt[static_cast<size_t>(dataAt + storedSize / 2)] ^= 0xFF;
    cases.emplace_back("corrupted stream", corrupt);
    for (const auto& [what, bytes] : cases) {
        BigArchive archive = BigArchive::FromBytes(bytes.data(), bytes.size());
        // The directory itself still fits, so the count stays 4 and entry 2 keeps its index.
        ASSERT_EQ(archive.GetCount(), 4) << what;
        EXPECT_EQ(archive.GetEntry(0), nullptr) << what;
        ASSERT_NE(archive.GetEntry(2), nullptr) << what;
        EXPECT_EQ(*archive.GetEntry(2), Sequence(1000, 7)) << what;
    }
}

TEST(BigArchive, FindsEveryEntryOfALargeArchiveByItsExactName) {
    // The length is given because a plain literal would end at the NUL; the name has four
    // characters, the NUL among them.
    const std::string withNul("\\a\0b", 4);
    // Indices 3 and 7 repeat the names at 0 and 4, and a lookup must return the earlier one.
    const std::vector<std::string> special = {"\\a.tga",      "\\A.tga", "/a.tga", "\\a.tga",
                                              "\\sub\\a.tga", withNul,   "",       "\\sub\\a.tga"};
    ArchiveWriter writer;
    for (const std::string& name : special)
        writer.Add(name, {});
    const int fillers = 300;
    // File i lies in folder i % 7: file 299 is in dir5, and file 7 is in dir0, which is why dir1
    // with file7 is not found below.
    for (int i = 0; i < fillers; ++i)
        writer.Add("\\dir" + std::to_string(i % 7) + "\\file" + std::to_string(i) + ".tga", {});
    const auto bytes = writer.Build();
    TempDir dir;
    BigArchive archive(dir.Write("zandrel.BIG", bytes), false);
    ASSERT_EQ(archive.GetCount(), static_cast<int>(special.size()) + fillers);

    // The misses are near hits: a letter short, a space too many, the other slash, or the name
    // with the NUL cut off at it.
    const std::pair<std::string, int> lookups[] = {
        {"\\a.tga", 0},
        {"\\A.tga", 1},
        {"/a.tga", 2},
        {"\\sub\\a.tga", 4},
        {withNul, 5},
        {"", 6},
        {"\\a.tg", -1},
        {"\\a.tga ", -1},
        {"a.tga", -1},
        {"\\sub/a.tga", -1},
        {std::string("\\a"), -1},
        {"\\dir1\\file7.tga", -1},
        {"\\dir0\\file0.tga", 8},
        {"\\dir5\\file299.tga", 8 + 299},
    };
    for (const auto& [name, index] : lookups)
        EXPECT_EQ(archive.FindEntry(name), index) << name;
    // The first eight are left out because a repeated name leads to its first entry, not to its
    // own index.
    for (int i = 8; i < archive.GetCount(); ++i)
        ASSERT_EQ(archive.FindEntry(archive.GetEntryInfo(i).name), i);
    EXPECT_EQ(BigArchive::FromBytes(bytes.data(), bytes.size()).FindEntry("\\A.tga"), 1);
}

TEST(BigArchive, MatchesItsFileOnlyWhileTheFileHoldsTheSameDirectory) {
    namespace fs = std::filesystem;
    const auto good = SampleArchive();
    // Same length, one letter of the first name changed.
    auto renamed = good;
    // Index 9 skips the count, the name length and the leading backslash, and turns the s of sound
    // into a capital.
    renamed[4 + 4 + 1] = 'S';
    auto newData = good;
    newData.back() ^= 0xFF;
    auto longer = good;
    longer.push_back(0);
    struct Change {
        const char* what;
        std::vector<uint8_t> bytes; // the file afterwards; empty for none
        bool matches;
    };
    const Change changes[] = {
        {"left alone", good, true},
        {"written again with the same bytes", good, true},
        {"only an entry's stored bytes differ", newData, true},
        {"a name differs, size and time kept", renamed, false},
        {"a byte longer", longer, false},
        {"removed", {}, false},
    };
    for (const Change& change : changes) {
        TempDir dir;
        const std::string path = dir.Write("zandrel.BIG", good);
        // The time is put back after each change, so a renamed entry can be noticed only by
        // reading the directory.
        const auto time = fs::last_write_time(path);
        const BigArchive archive(path, false);
        if (change.bytes.empty())
            fs::remove(path);
        else if (std::string(change.what) != "left alone")
            dir.Write("zandrel.BIG", change.bytes);
        // A removed file has no time to set, and the call would throw.
        if (!change.bytes.empty())
            fs::last_write_time(path, time);
        EXPECT_EQ(archive.MatchesFile(), change.matches) << change.what;
    }

    TempDir dir;
    const BigArchive missing(dir / "zandrel.BIG", false);
    EXPECT_TRUE(missing.MatchesFile()); // still missing
    dir.Write("zandrel.BIG", good);
    EXPECT_FALSE(missing.MatchesFile());
    const BigArchive damaged(dir.Write("damaged.BIG", {1, 2, 3}), false);
    EXPECT_FALSE(damaged.MatchesFile()); // always read again
    // An archive made from bytes has no file to match.
    EXPECT_FALSE(BigArchive::FromBytes(good.data(), good.size()).MatchesFile());
}

// The file is read in pieces; whatever the bytes, the file reader must see
// what the reader of the same bytes in memory sees.
TEST(BigArchive, AFileAndItsBytesReadAlike) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> cases;
    cases.emplace_back("sample", SampleArchive());
    ArchiveWriter big; // a directory of about 30 KiB: names cross the pieces
    for (int i = 0; i < 600; ++i)
        big.Add("\\a folder with a long name\\picture number " + std::to_string(i) + ".tga",
                Sequence(static_cast<size_t>(i % 5)));
    cases.emplace_back("large directory", big.Build());
    const auto good = SampleArchive();
    // 0 gives an empty file, 3 splits the count, 30 ends within the first entry's fields, and the
    // last cut leaves the directory whole.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{30}, good.size() - 1})
        cases.emplace_back("cut at " + std::to_string(cut),
                           std::vector<uint8_t>(good.begin(), good.begin() + cut));
    // A count of 5 is one more than there are entries, so stored data would be taken for
    // directory; both readers must come to the same result.
    for (int32_t count : {-1, 5, 500, 0x7FFFFFFF}) {
        auto b = good;
        PutInt(b, 0, count);
        cases.emplace_back("count " + std::to_string(count), b);
    }
    TempDir dir;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        BigArchive file(dir.Write("zandrel.BIG", bytes), false);
        BigArchive memory = BigArchive::FromBytes(bytes.data(), bytes.size());
        ASSERT_EQ(file.GetCount(), memory.GetCount());
        EXPECT_EQ(file.IsDamaged(), memory.IsDamaged());
        for (int i = 0; i < file.GetCount(); ++i) {
            EXPECT_EQ(file.GetEntryInfo(i).name, memory.GetEntryInfo(i).name);
            EXPECT_EQ(file.FindEntry(file.GetEntryInfo(i).name),
                      memory.FindEntry(memory.GetEntryInfo(i).name));
            const std::vector<uint8_t>* data = file.GetEntry(i);
            // FromBytes has already read its entries, so the presence of data there says whether
            // the entry was readable; the file's archive finds out in GetEntry.
            ASSERT_EQ(data != nullptr, memory.GetEntryInfo(i).data.has_value());
            if (data) {
                EXPECT_EQ(*data, *memory.GetEntryInfo(i).data);
            }
        }
    }
}

// An entry may claim no more than any picture, sound or font could be, even
// where its stored bytes could inflate that far: nothing that size is held.
TEST(BigArchive, AnEntryClaimingGigabytesIsAbsentAndNeverHeld) {
    // Random bytes hardly compress, so about 3 MiB stay stored. At 1032 to 1 that could inflate
    // past 3 GB, so the ratio alone does not rule out the claimed 2 GiB.
    std::vector<uint8_t> noise(3 << 20);
    uint32_t x = 12345;
    for (uint8_t& b : noise) {
        // A fixed seed gives the same bytes on every run. The top byte is taken because the low
        // bits of such a generator repeat after short periods.
        x = x * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(x >> 24);
    }
    ArchiveWriter writer;
    writer.Add("\\big.ogg", noise);
    writer.Add("\\small.tga", Sequence(100));
    std::vector<uint8_t> bytes = writer.Build();
    const size_t sizes = 4 + 4 + 8; // count, name length, "\big.ogg"
    PutInt(bytes, sizes, 0x7FFFFFFF);
    // ru_maxrss is a peak that never falls, so it is taken after the archive is built and shows
    // only what FromBytes adds to it.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    BigArchive archive = BigArchive::FromBytes(bytes.data(), bytes.size());
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    ASSERT_EQ(archive.GetCount(), 2);
    EXPECT_EQ(archive.GetEntry(0), nullptr);
    EXPECT_EQ(*archive.GetEntry(1), Sequence(100));
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "kB more at the peak";
}
