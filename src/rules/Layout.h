#pragma once
// The colours of a puzzle wheel, one per cell, addressed by ring (0 is the
// innermost) and segment. As text a layout is written ring by ring, ring 0
// first, one digit per segment, rings separated by '/': "121/112/121".
#include <string>
#include <vector>

class Layout {
public:
    Layout() = default;
    Layout(int rings, int segments, int colour = 0);

    // Reads a layout of the given size; false when the text does not have
    // exactly that many rings of that many digits.
    static bool Parse(const std::string& text, int rings, int segments, Layout& out);
    std::string ToText() const;

    int Rings() const { return m_rings; }
    int Segments() const { return m_segments; }
    int At(int ring, int segment) const { return m_cells[ring * m_segments + segment]; }
    void Set(int ring, int segment, int colour) { m_cells[ring * m_segments + segment] = colour; }

    bool operator==(const Layout& other) const;
    bool operator!=(const Layout& other) const { return !(*this == other); }

private:
    int m_rings = 0, m_segments = 0;
    std::vector<int> m_cells;
};
