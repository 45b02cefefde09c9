// Seeds for the bitmap font table: tables written the ways a person or a
// font tool might write them.
#include <fstream>
#include <string>

namespace {

void Save(const std::string& dir, const std::string& name, const std::string& text) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << text;
}

// 128 records of six numbers, each record on its own line.
std::string Table(const std::string& separator, const std::string& lineEnd, bool signedOffsets) {
    std::string text;
    for (int c = 0; c < 128; ++c) {
        const int numbers[] = {(c % 16) * 16, (c / 16) * 20, 12, 18, 13, c % 3};
        for (int f = 0; f < 6; ++f) {
            if (f == 5 && signedOffsets)
                text += "-";
            text += std::to_string(numbers[f]) + (f < 5 ? separator : lineEnd);
        }
    }
    return text;
}

} // namespace

void WriteFontTableSeeds(const std::string& dir) {
    Save(dir, "commas.csv", Table(",", "\r\n", false));
    Save(dir, "spaces.csv", Table(" ", "\n", true));
    Save(dir, "labelled.csv", "x,y,w,h,advance,offset\n" + Table(", ", "\n", false));
    Save(dir, "long-numbers.csv", "123456789,0000000001,3,4,5,6\n" + Table(";", "\n", false));
    const std::string whole = Table(",", "\n", false);
    Save(dir, "short.csv", whole.substr(0, whole.size() / 2));
}
