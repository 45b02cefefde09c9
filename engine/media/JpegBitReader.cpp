#include "media/JpegBitReader.h"

namespace {

bool IsRestartMarker(uint8_t code) {
    return code >= 0xD0 && code <= 0xD7;
}

} // namespace

void JpegBitReader::Start(const uint8_t* data, size_t length, size_t pos) {
    m_data = data;
    m_length = length;
    m_pos = pos < length ? pos : length;
    m_bits = 0;
    m_count = 0;
}

void JpegBitReader::Restart() {
    m_bits = 0;
    m_count = 0;
    // Normally the reader already stands on the marker. When the interval
    // held more data than was decoded, walk forward to the next marker.
    for (; m_pos + 1 < m_length; ++m_pos) {
        const uint8_t next = m_data[m_pos + 1];
        if (m_data[m_pos] != 0xFF || next == 0 || next == 0xFF)
            continue;
        if (IsRestartMarker(next))
            m_pos += 2;
        return;
    }
    m_pos = m_length;
}
