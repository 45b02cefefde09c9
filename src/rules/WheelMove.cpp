/*
 * Reads, writes, lists and plays moves. Parse checks the notation alone, so a parsed move may name
 * a line or an amount the wheel does not have; FitsWheel settles that for a given size. ApplyTo
 * and Inverse make no such check and rely on a move that fits.
 */
#include "WheelMove.h"

#include "Layout.h"

#include <cctype>
#include <sstream>

namespace {

// Reads the unsigned number at text[pos...]; false when there is none.
bool ReadNumber(const std::string& text, std::size_t& pos, int& value) {
    const std::size_t begin = pos;
    value = 0;
    // Stops after four digits, so the value cannot overflow; a fifth digit stays unread and makes
    // Parse refuse the move, as in "r12345+1".
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
           pos - begin < 4)
        value = value * 10 + (text[pos++] - '0');
    return pos > begin;
}

} // namespace

bool WheelMove::Parse(const std::string& text, WheelMove& out) {
    if (text.empty() || (text[0] != 'r' && text[0] != 's'))
        return false;
    std::size_t pos = 1;
    int line = 0, amount = 0;
    if (!ReadNumber(text, pos, line) || pos >= text.size() || text[pos++] != '+' ||
        !ReadNumber(text, pos, amount) || pos != text.size() || amount < 1)
        return false;
    out = WheelMove(text[0] == 'r' ? Ring : Segment, line, amount);
    return true;
}

std::string WheelMove::ToText() const {
    return (kind == Ring ? "r" : "s") + std::to_string(line) + "+" + std::to_string(amount);
}

bool WheelMove::ParseList(const std::string& text, std::vector<WheelMove>& out) {
    std::vector<WheelMove> moves;
    std::istringstream in(text);
    std::string word;
    // Any run of white space separates moves, and blank text gives an empty list and true.
    while (in >> word) {
        WheelMove move;
        if (!Parse(word, move))
            return false;
        moves.push_back(move);
    }
    out = moves;
    return true;
}

std::string WheelMove::FormatList(const std::vector<WheelMove>& moves) {
    std::string text;
    for (const WheelMove& move : moves)
        text += (text.empty() ? "" : " ") + move.ToText();
    return text;
}

// Amounts start at 1 and stop short of a full turn, so no listed move leaves the wheel as it was:
// 4 rings and 8 segments give 4 x 7 + 8 x 3 = 52 moves.
std::vector<WheelMove> WheelMove::AllFor(int rings, int segments) {
    std::vector<WheelMove> moves;
    for (int r = 0; r < rings; ++r)
        for (int k = 1; k < segments; ++k)
            moves.emplace_back(Ring, r, k);
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k < rings; ++k)
            moves.emplace_back(Segment, s, k);
    return moves;
}

bool WheelMove::FitsWheel(int rings, int segments) const {
    const int lines = kind == Ring ? rings : segments;
    const int across = kind == Ring ? segments : rings;
    return line >= 0 && line < lines && amount >= 1 && amount < across;
}

WheelMove WheelMove::Inverse(int rings, int segments) const {
    // The two amounts add up to one full turn: with 8 segments, 3 notches are undone by 5.
    return WheelMove(kind, line, (kind == Ring ? segments : rings) - amount);
}

bool WheelMove::MayFollow(const WheelMove& previous) const {
    // The same line is refused because two such moves add up to a single move or to none.
    return kind != previous.kind || line > previous.line;
}

void WheelMove::ApplyTo(Layout& layout) const {
    // Cells are read from this copy, since Set would overwrite some before they had moved.
    const Layout before = layout;
    const int rings = layout.Rings(), segments = layout.Segments();
    if (kind == Ring) {
        // In C++ the remainder of a negative number is not positive, hence the added segments: s =
        // 1, amount = 3 of 8 gives -2, then 6.
        for (int s = 0; s < segments; ++s)
            layout.Set(line, ((s - amount) % segments + segments) % segments, before.At(line, s));
    } else {
        for (int r = 0; r < rings; ++r)
            layout.Set((r + amount) % rings, line, before.At(r, line));
    }
}
