#pragma once
// A sine looked up in a table with linear interpolation: far cheaper than
// std::sin for the many partials the music needs, and clean enough to hear.

class SineTable {
public:
    // sin(2 pi phase) for a phase in cycles (any value, wrapped to 0..1).
    static float At(double phase);
};
