/*
 * Converts the desktop settings to and from lines of text. Parse starts from the defaults and lets
 * each line change at most one setting, so a bad or unknown line costs nothing else, and a later
 * valid line for the same key wins. Encode writes the keys and value forms that ReadLine accepts;
 * the two must change together.
 */
#include "DesktopSettings.h"

#include <cstdio>
#include <sstream>

namespace {

// A renderer's name is one line of printable text, never longer than this.
constexpr std::size_t kLongestName = 200;
constexpr int kLargest = 100000; // pixels: more is a damaged file

bool ReadWindow(const std::string& value, DesktopSettings& s) {
    int x = 0, y = 0, w = 0, h = 0;
    char end = 0;
    // The final %c catches trailing text: "10,20,800,600" converts four items, "10,20,800,600x"
    // five, and is refused.
    if (std::sscanf(value.c_str(), "%d,%d,%d,%d%c", &x, &y, &w, &h, &end) != 4)
        return false;
    // Positions may be negative, sizes must be positive. Nothing is stored until all four pass, so
    // a bad line never leaves a half-changed window.
    if (w <= 0 || h <= 0 || w > kLargest || h > kLargest || x < -kLargest || x > kLargest ||
        y < -kLargest || y > kLargest)
        return false;
    s.windowX = x;
    s.windowY = y;
    s.windowWidth = w;
    s.windowHeight = h;
    return true;
}

void ReadSwitch(const std::string& value, bool& on) {
    // Any other text leaves the switch as it was.
    if (value == "0" || value == "1")
        on = value == "1";
}

bool IsPrintable(const std::string& text) {
    // Taken as unsigned, so bytes from 0x80 up, as in UTF-8 text, pass; as negative chars they
    // would fail the test below.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

void ReadLine(std::string line, DesktopSettings& s) {
    // getline cuts at the line feed only; a carriage return left on would spoil matches such as
    // "1".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const std::size_t equals = line.find('=');
    if (line.empty() || line[0] == '#' || equals == std::string::npos)
        return;
    // Splits at the first '=', so a value may contain more of them. Spaces are not trimmed:
    // "maximised = 1" matches no key.
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    // The result is not needed, as a refused value leaves the window untouched.
    if (key == "window")
        ReadWindow(value, s);
    else if (key == "maximised" && (value == "0" || value == "1"))
        s.maximised = value == "1";
    else if (key == "software-renderer" && value.size() <= kLongestName && IsPrintable(value))
        s.acceptedRenderer = value;
    else if (key == "reduced-motion")
        ReadSwitch(value, s.reducedMotion);
    else if (key == "strong-emblems")
        ReadSwitch(value, s.strongEmblems);
    else if (key == "text-size" && (value == "normal" || value == "large"))
        s.largeText = value == "large";
}

} // namespace

DesktopSettings DesktopSettings::Parse(const std::vector<uint8_t>& bytes) {
    DesktopSettings settings;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(in, line))
        ReadLine(line, settings);
    return settings;
}

std::vector<uint8_t> DesktopSettings::Encode() const {
    std::ostringstream out;
    out << "# Zandrel on this desktop: the window and the player's comfort choices\n";
    // A window without a size is left out, since ReadWindow would refuse it; its position is then
    // not kept either.
    if (windowWidth > 0 && windowHeight > 0)
        out << "window=" << windowX << ',' << windowY << ',' << windowWidth << ',' << windowHeight
            << '\n';
    out << "maximised=" << (maximised ? 1 : 0) << '\n';
    // Without this line, Parse leaves the name empty, which means none was agreed to.
    if (!acceptedRenderer.empty())
        out << "software-renderer=" << acceptedRenderer << '\n';
    out << "reduced-motion=" << (reducedMotion ? 1 : 0) << '\n';
    out << "strong-emblems=" << (strongEmblems ? 1 : 0) << '\n';
    out << "text-size=" << (largeText ? "large" : "normal") << '\n';
    const std::string text = out.str();
    return std::vector<uint8_t>(text.begin(), text.end());
}

bool DesktopSettings::operator==(const DesktopSettings& o) const {
    // A new setting must be compared here too, or != would miss a change to it.
    return windowX == o.windowX && windowY == o.windowY && windowWidth == o.windowWidth &&
           windowHeight == o.windowHeight && maximised == o.maximised &&
           acceptedRenderer == o.acceptedRenderer && reducedMotion == o.reducedMotion &&
           strongEmblems == o.strongEmblems && largeText == o.largeText;
}
