// Reading the character table of a bitmap font.
#include "media/BitmapFontTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Field = BitmapFontTable::Field;

std::optional<BitmapFontTable> ReadText(const std::string& text) {
    // An exact-size copy, so reading past the end shows up under sanitizers.
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    return BitmapFontTable::Read(bytes.data(), bytes.size());
}

// Records for codes 1-127 after the given first record: code c reads
// c, c+1, ..., c+5.
std::string WithOtherRecords(const std::string& first) {
    std::string text = first + "\r\n";
    for (int c = 1; c < BitmapFontTable::kCharacters; ++c) {
        for (int f = 0; f < Field::kFields; ++f)
            text += std::to_string(c + f) + (f + 1 < Field::kFields ? "," : "");
        text += "\r\n";
    }
    return text;
}

std::vector<int> FirstRecord(const BitmapFontTable& table) {
    const int* record = table.Record(0);
    return std::vector<int>(record, record + Field::kFields);
}

} // namespace

TEST(BitmapFontTable, ReadsEveryRecordInCodeOrder) {
    const auto table = ReadText(WithOtherRecords("0,0,0,0,0,0"));
    ASSERT_TRUE(table);
    for (int c = 1; c < BitmapFontTable::kCharacters; ++c) {
        EXPECT_EQ(table->Record(c)[Field::kX], c) << c;
        EXPECT_EQ(table->Record(c)[Field::kOffset], c + 5) << c;
    }
    EXPECT_EQ(table->GreatestHeight(), 127 + Field::kHeight);
}

TEST(BitmapFontTable, AnythingButDigitsSeparatesNumbers) {
    const struct {
        const char* record;
        std::vector<int> numbers;
    } cases[] = {
        {"1,2,3,4,5,-6", {1, 2, 3, 4, 5, 6}},                  // a minus sign is skipped
        {"-1 , -2 ;x3\t4\n5 - 6", {1, 2, 3, 4, 5, 6}},         // any run of separators
        {"char 65: 10 20 30 40 50", {65, 10, 20, 30, 40, 50}}, // words too
        {"7.5,8,9,10,11,12", {7, 5, 8, 9, 10, 11}},            // a decimal point separates
        {"007,0,0,0,0,0", {7, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto table = ReadText(WithOtherRecords(c.record));
        ASSERT_TRUE(table) << c.record;
        EXPECT_EQ(FirstRecord(*table), c.numbers) << c.record;
    }
}

TEST(BitmapFontTable, ARunOfMoreThanEightDigitsCountsAsZero) {
    const auto table = ReadText(WithOtherRecords("99999999,123456789,1,0000000001,4,5"));
    ASSERT_TRUE(table);
    EXPECT_EQ(FirstRecord(*table), (std::vector<int>{99999999, 0, 1, 0, 4, 5}));
    // The long run is one number: the next record still starts at code 1.
    EXPECT_EQ(table->Record(1)[Field::kX], 1);
}

TEST(BitmapFontTable, AShortTableIsRefused) {
    std::string full = WithOtherRecords("1,2,3,4,5,6");
    const size_t lastComma = full.rfind(',');
    const std::string cases[] = {
        "", "no numbers at all", full.substr(0, lastComma), // the last record lacks its offset
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(ReadText(text)) << text.size();
    EXPECT_FALSE(BitmapFontTable::Read(nullptr, 0));
}

TEST(BitmapFontTable, TheLastNumberMayEndTheFileAndExtraNumbersAreIgnored) {
    std::string text = WithOtherRecords("1,2,3,4,5,6");
    text.erase(text.size() - 2); // no line end after 132
    auto table = ReadText(text);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Record(127)[Field::kOffset], 132);
    table = ReadText(text + "\n999,999,999,999,999,999\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Record(127)[Field::kOffset], 132);
    EXPECT_EQ(table->GreatestHeight(), 130);
}
