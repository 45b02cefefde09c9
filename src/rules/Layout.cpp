/*
 * Stores and compares wheel layouts and converts them to and from text, one character per cell.
 */
#include "Layout.h"

#include <cctype>

Layout::Layout(int rings, int segments, int colour)
    : m_rings(rings), m_segments(segments),
      m_cells(static_cast<std::size_t>(rings * segments), colour) {}

bool Layout::Parse(const std::string& text, int rings, int segments, Layout& out) {
    if (rings < 1 || segments < 1)
        return false;
    Layout read(rings, segments);
    int r = 0, s = 0;
    for (char c : text) {
        if (c == '/') {
            // A separator is accepted only after a full ring and while another ring is due, so a
            // trailing '/' fails.
            if (s != segments || ++r >= rings)
                return false;
            s = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c)) && s < segments) {
            read.Set(r, s++, c - '0');
        } else {
            return false;
        }
    }
    // Catches text that ends early: 121/112 read as 3 x 3 stops with r at 1, not 2.
    if (r != rings - 1 || s != segments)
        return false;
    // Written only on success, so a failed parse leaves out as it was.
    out = read;
    return true;
}

std::string Layout::ToText() const {
    std::string text;
    for (int r = 0; r < m_rings; ++r) {
        if (r > 0)
            text += '/';
        for (int s = 0; s < m_segments; ++s)
            text += static_cast<char>('0' + At(r, s));
    }
    return text;
}

bool Layout::operator==(const Layout& other) const {
    return m_rings == other.m_rings && m_segments == other.m_segments && m_cells == other.m_cells;
}
