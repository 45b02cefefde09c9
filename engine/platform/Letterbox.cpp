/*
 * Finds the largest centred rectangle of the inner shape that fits the outer surface, in whole
 * pixels, and keeps it so that ToInner can map points back. The constructor holds every size it
 * later divides by to at least 1.
 */
#include "platform/Letterbox.h"

#include <cmath>

Letterbox::Letterbox(int outerWidth, int outerHeight, int innerWidth, int innerHeight)
    : m_innerWidth(innerWidth > 0 ? innerWidth : 1),
      m_innerHeight(innerHeight > 0 ? innerHeight : 1) {
    if (outerWidth <= 0 || outerHeight <= 0) {
        m_width = m_innerWidth;
        m_height = m_innerHeight;
        return;
    }
    // Compare the two shapes exactly in integers: outer wider than inner means
    // bars left and right.
    const long long lhs = static_cast<long long>(outerWidth) * m_innerHeight;
    const long long rhs = static_cast<long long>(outerHeight) * m_innerWidth;
    // For 1920 x 1080 around 640 x 480, 921600 > 691200: the height is filled, the width is 691200
    // / 480 = 1440 and m_x becomes 240.
    if (lhs > rhs) {
        m_height = outerHeight;
        m_width = static_cast<int>(rhs / m_innerHeight);
    } else {
        m_width = outerWidth;
        m_height = static_cast<int>(lhs / m_innerWidth);
    }
    if (m_width < 1)
        m_width = 1;
    if (m_height < 1)
        m_height = 1;
    m_x = (outerWidth - m_width) / 2;
    m_y = (outerHeight - m_height) / 2;
}

// Rounds down because a cast rounds toward zero: one pixel left of the frame could give -0.44,
// which must become -1, not 0.
void Letterbox::ToInner(int outerX, int outerY, int* innerX, int* innerY) const {
    *innerX =
        static_cast<int>(std::floor(static_cast<double>(outerX - m_x) * m_innerWidth / m_width));
    *innerY =
        static_cast<int>(std::floor(static_cast<double>(outerY - m_y) * m_innerHeight / m_height));
}
