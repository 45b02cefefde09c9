// What zandrel-pack verify says about font files.
#include "FontChecks.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The empty second iterator marks the end of the stream; a file that does not open gives an
    // empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
}

// The fonts come from the machine, so the DejaVu files must be installed in this folder.
const std::string kFonts = "/usr/share/fonts/truetype/dejavu/";

} // namespace

TEST(FontChecks, NamesTheFamilyAndStyleOfAFontFreeTypeOpens) {
    const struct {
        const char* file;
        const char* report;
    } cases[] = {
        {"DejaVuSans.ttf", "font: DejaVu Sans Book"},
        {"DejaVuSerif-Bold.ttf", "font: DejaVu Serif Bold"},
        {"DejaVuSansMono-Oblique.ttf", "font: DejaVu Sans Mono Oblique"},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, as does the true in the refusal test, so
        // CheckFont has to set it.
        bool accepted = false;
        EXPECT_EQ(FontChecks::CheckFont(ReadFile(kFonts + c.file), &accepted), c.report);
        EXPECT_TRUE(accepted) << c.file;
    }
}

TEST(FontChecks, RefusesWhatFreeTypeCannotOpen) {
    const std::vector<uint8_t> font = ReadFile(kFonts + "DejaVuSans.ttf");
    const std::vector<uint8_t> cases[] = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'},
        std::vector<uint8_t>(font.begin(), font.begin() + 12), // the header alone
    };
    for (const auto& bytes : cases) {
        bool accepted = true;
        const std::string report = FontChecks::CheckFont(bytes, &accepted);
        EXPECT_FALSE(accepted) << bytes.size();
        // Searching backwards from position 0 can match only at the start, so 0 means the report
        // begins with this text; the error number after it is left open.
        EXPECT_EQ(report.rfind("refused: FreeType cannot open it as a font (error ", 0), 0u)
            << report;
    }
}
