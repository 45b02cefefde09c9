#include "media/JpegDecoder.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

namespace {

constexpr uint8_t kMarkerFrame = 0xC0; // baseline sequential frame
constexpr uint8_t kMarkerHuffman = 0xC4;
constexpr uint8_t kMarkerQuant = 0xDB;
constexpr uint8_t kMarkerRestart = 0xDD;
constexpr uint8_t kMarkerScan = 0xDA;

// The JFIF APP0 segment must come first and be of the usual 16 bytes: the
// next segment is looked for right after it.
constexpr size_t kFirstSegment = 20;
constexpr size_t kMinLength = 21;
// Larger pictures are refused rather than allocated.
constexpr int kMaxPaddedSide = 16384;

// The segments that are read; every other one is skipped by its length.
bool IsReadSegment(uint8_t marker) {
    return marker == kMarkerFrame || marker == kMarkerHuffman || marker == kMarkerQuant ||
           marker == kMarkerRestart || marker == kMarkerScan;
}

uint16_t BigEndian16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// Position in the block (row by row) of the n-th coefficient in zig-zag
// order: along the anti-diagonals, alternately up and down.
struct ZigzagTable {
    uint8_t natural[64] = {};
    constexpr ZigzagTable() {
        int n = 0;
        for (int diagonal = 0; diagonal < 15; ++diagonal) {
            const int first = diagonal < 8 ? 0 : diagonal - 7;
            const int last = diagonal < 8 ? diagonal : 7;
            for (int i = first; i <= last; ++i) {
                const int row = diagonal % 2 == 0 ? diagonal - i : i;
                natural[n++] = static_cast<uint8_t>(row * 8 + diagonal - row);
            }
        }
    }
};
constexpr ZigzagTable kZigzag;

// The difference to the DC prediction.
inline int DecodeDcDifference(JpegBitReader& bits, const JpegHuffmanTable& table) {
    bits.Fill();
    const int size = table.Decode(bits);
    // Sizes above 15 cannot occur in an 8-bit file; they count as 0.
    if (size == 0 || size > 15)
        return 0;
    return bits.ReceiveSigned(size);
}

// Fills coef with the AC coefficients of one block (the rest of coef left
// as it is); true when any of them is non-zero.
inline bool DecodeAcCoefficients(JpegBitReader& bits, const JpegHuffmanTable& table,
                                 int16_t* coef) {
    bool any = false;
    for (int k = 1; k < 64; ++k) {
        bits.Fill();
        const int32_t fast = table.PeekCoefficient(bits);
        if (fast != 0) {
            bits.Skip(fast & 255);
            k += (fast >> 8) & 255;
            if (k > 63)
                break; // the end of block, or damage
            coef[kZigzag.natural[k]] = static_cast<int16_t>(fast >> 16);
            any = true; // (set by sixteen zeros too: the transform gives the same)
            continue;
        }
        const int symbol = table.Decode(bits);
        const int run = symbol >> 4;
        const int size = symbol & 15;
        if (size == 0) {
            if (run != 15)
                break; // end of block
            k += 15;   // sixteen zeros
            continue;
        }
        k += run;
        if (k > 63)
            break; // damaged: the run leaves the block
        coef[kZigzag.natural[k]] = static_cast<int16_t>(bits.ReceiveSigned(size));
        any = true;
    }
    return any;
}

} // namespace

bool JpegDecoder::DecodeJPEGHeader(const uint8_t* buffer, size_t length, int* width, int* height) {
    Reset();
    m_data = buffer;
    m_length = buffer ? length : 0;
    if (!IsJfifStart() || !ReadSegments() || !m_frameSeen || !IsSupportedSampling() ||
        !HasScanTables() || !AllocatePicture()) {
        Reset();
        return false;
    }
    *width = m_width;
    *height = m_height;
    m_scanPending = true;
    return true;
}

void JpegDecoder::Reset() {
    m_data = nullptr;
    m_length = 0;
    m_scanStart = 0;
    for (int i = 0; i < kTableSlots; ++i) {
        m_dcTables[i].Clear();
        m_acTables[i].Clear();
        m_quantDefined[i] = false;
    }
    for (Component& c : m_components)
        c = Component();
    m_frameSeen = false;
    m_restartInterval = 0;
    m_width = m_height = m_paddedWidth = m_paddedHeight = 0;
    m_picture = std::vector<uint8_t>();
    m_scanPending = false;
    m_pictureReady = false;
}

bool JpegDecoder::IsJfifStart() const {
    static const uint8_t kStart[] = {0xFF, 0xD8, 0xFF, 0xE0};
    static const uint8_t kJfif[] = {'J', 'F', 'I', 'F', 0};
    const uint8_t* p = m_data;
    return m_length >= kMinLength && std::memcmp(p, kStart, 4) == 0 &&
           std::memcmp(p + 6, kJfif, 5) == 0 && p[11] == 1 && p[18] == 0 && p[19] == 0;
}

// Walks the segments after APP0 up to and including the start of scan.
bool JpegDecoder::ReadSegments() {
    size_t pos = kFirstSegment;
    while (pos + 1 < m_length) {
        if (m_data[pos] != 0xFF) {
            ++pos;
            continue;
        }
        const uint8_t marker = m_data[pos + 1];
        if (marker == 0xFF) {
            pos += 2;
            continue;
        }
        if (pos + 4 > m_length)
            return false;
        const size_t end = pos + 2 + BigEndian16(m_data + pos + 2);
        if (!IsReadSegment(marker)) {
            pos = end; // skipped unread
            continue;
        }
        if (end < pos + 4 || end > m_length)
            return false;
        const uint8_t* body = m_data + pos + 4;
        const size_t size = end - pos - 4;
        if (marker == kMarkerScan) {
            m_scanStart = end;
            return ReadScanHeader(body, size);
        }
        if (!ReadSegment(marker, body, size))
            return false;
        pos = end;
    }
    return false;
}

bool JpegDecoder::ReadSegment(uint8_t marker, const uint8_t* body, size_t size) {
    switch (marker) {
    case kMarkerFrame:
        return ReadFrame(body, size);
    case kMarkerHuffman:
        return ReadHuffmanTables(body, size);
    case kMarkerQuant:
        return ReadQuantTables(body, size);
    default:
        return ReadRestartInterval(body, size);
    }
}

bool JpegDecoder::ReadFrame(const uint8_t* body, size_t size) {
    if (size < 6 + 3 * 3 || body[0] != 8 || body[5] != 3)
        return false;
    m_height = BigEndian16(body + 1);
    m_width = BigEndian16(body + 3);
    for (Component& c : m_components)
        c.seen = false;
    for (int i = 0; i < 3; ++i) {
        const uint8_t* spec = body + 6 + 3 * i;
        if (spec[0] < 1 || spec[0] > 3 || spec[2] >= kTableSlots)
            return false;
        Component& c = m_components[spec[0] - 1];
        if (c.seen)
            return false;
        c.seen = true;
        c.h = spec[1] >> 4;
        c.v = spec[1] & 15;
        c.quant = spec[2];
    }
    m_frameSeen = true;
    return true;
}

bool JpegDecoder::ReadHuffmanTables(const uint8_t* body, size_t size) {
    size_t at = 0;
    while (at < size) {
        if (size - at < 17)
            return false;
        const int id = body[at] & 15;
        if (id >= kTableSlots)
            return false;
        const uint8_t* counts = body + at + 1;
        size_t symbols = 0;
        for (int i = 0; i < 16; ++i)
            symbols += counts[i];
        if (size - at - 17 < symbols)
            return false;
        JpegHuffmanTable& table = (body[at] & 0x10) ? m_acTables[id] : m_dcTables[id];
        if (!table.Build(counts, body + at + 17))
            return false;
        at += 17 + symbols;
    }
    return true;
}

bool JpegDecoder::ReadQuantTables(const uint8_t* body, size_t size) {
    size_t at = 0;
    while (at < size) {
        // Precision in the high nibble (only 0, 8-bit, is read), slot in the
        // low one.
        const int id = body[at];
        if (id >= kTableSlots || size - at < 65)
            return false;
        float* table = m_quant[id];
        for (int n = 0; n < 64; ++n) {
            const int pos = kZigzag.natural[n];
            const double scale = JpegIdct::kScale[pos / 8] * JpegIdct::kScale[pos % 8];
            table[pos] = static_cast<float>(body[at + 1 + n] * scale);
        }
        m_quantDefined[id] = true;
        at += 65;
    }
    return true;
}

bool JpegDecoder::ReadRestartInterval(const uint8_t* body, size_t size) {
    if (size < 2)
        return false;
    m_restartInterval = BigEndian16(body);
    return true;
}

bool JpegDecoder::ReadScanHeader(const uint8_t* body, size_t size) {
    // Component count, three (id, tables) pairs, then spectral selection and
    // successive approximation, which baseline files leave at their only
    // values and are not looked at.
    if (size < 1 + 3 * 2 + 3 || body[0] != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        const uint8_t* spec = body + 1 + 2 * i;
        const int dc = spec[1] >> 4;
        const int ac = spec[1] & 15;
        if (spec[0] != i + 1 || dc >= kTableSlots || ac >= kTableSlots)
            return false;
        m_components[i].dc = dc;
        m_components[i].ac = ac;
    }
    return true;
}

bool JpegDecoder::IsSupportedSampling() const {
    const Component& y = m_components[0];
    for (int i = 1; i < 3; ++i)
        if (m_components[i].h != 1 || m_components[i].v != 1)
            return false;
    // Chroma is 1x1, so luminance at 1 or 2 each way is never below it.
    return y.h >= 1 && y.h <= 2 && y.v >= 1 && y.v <= 2;
}

bool JpegDecoder::HasScanTables() const {
    for (const Component& c : m_components)
        if (!m_quantDefined[c.quant] || !m_dcTables[c.dc].IsDefined() ||
            !m_acTables[c.ac].IsDefined())
            return false;
    return true;
}

bool JpegDecoder::AllocatePicture() {
    const int mcuWidth = 8 * m_components[0].h;
    const int mcuHeight = 8 * m_components[0].v;
    m_paddedWidth = (m_width + mcuWidth - 1) / mcuWidth * mcuWidth;
    m_paddedHeight = (m_height + mcuHeight - 1) / mcuHeight * mcuHeight;
    if (m_paddedWidth > kMaxPaddedSide || m_paddedHeight > kMaxPaddedSide)
        return false;
    // Only reserved: the pages are touched by the scan, which a caller that
    // merely wants the size never runs.
    try {
        m_picture.reserve(static_cast<size_t>(m_paddedWidth) * m_paddedHeight * 4);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void JpegDecoder::DecodeJPEGScan() {
    if (!m_scanPending)
        return;
    m_picture.clear(); // filled band by band, within the reserve
    DecodeScan(JpegColourConverter::Layout::Bgr0);
    m_pictureReady = true;
}

bool JpegDecoder::CouldDescribe(int width, int height, size_t fileBytes) {
    constexpr uint64_t kMostPixelsPerByte = 1024;
    return width > 0 && height > 0 &&
           uint64_t(width) * uint64_t(height) <= uint64_t(fileBytes) * kMostPixelsPerByte;
}

bool JpegDecoder::DecodeJPEGTexture(std::vector<uint8_t>& pixels) {
    if (!m_scanPending)
        return false;
    // Rows are placed bottom row first, so the picture is sized beforehand;
    // it is within the reserve, so this cannot fail.
    m_picture.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
    DecodeScan(JpegColourConverter::Layout::Rgb255);
    pixels = std::move(m_picture);
    m_picture = std::vector<uint8_t>();
    return true;
}

void JpegDecoder::DecodeScan(JpegColourConverter::Layout layout) {
    m_scanPending = false;
    m_bits.Start(m_data, m_length, m_scanStart);
    std::fill(std::begin(m_prediction), std::end(m_prediction), 0);
    const int mcuWidth = 8 * m_components[0].h;
    const int mcuHeight = 8 * m_components[0].v;
    const int columns = m_paddedWidth / mcuWidth;
    const int rows = m_paddedHeight / mcuHeight;
    const size_t stride = static_cast<size_t>(m_paddedWidth) * 4;
    m_band.resize(stride * mcuHeight);
    int count = 0;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            DecodeMcu(m_band.data() + static_cast<size_t>(col) * mcuWidth * 4, stride, layout);
            ++count;
            if (m_restartInterval != 0 && count % m_restartInterval == 0)
                Restart();
        }
        PlaceBand(row * mcuHeight, layout);
    }
    // The caller may release the file now.
    m_data = nullptr;
    m_length = 0;
}

// Copies the decoded band of MCU rows into the picture: whole padded rows
// appended for the decoder's own layout; for textures the rows inside the
// picture, each to its place counted from the bottom.
void JpegDecoder::PlaceBand(int firstRow, JpegColourConverter::Layout layout) {
    const size_t stride = static_cast<size_t>(m_paddedWidth) * 4;
    if (layout == JpegColourConverter::Layout::Bgr0) {
        m_picture.insert(m_picture.end(), m_band.begin(), m_band.end());
        return;
    }
    const size_t rowBytes = static_cast<size_t>(m_width) * 4;
    const int bandRows = static_cast<int>(m_band.size() / stride);
    for (int r = 0; r < bandRows && firstRow + r < m_height; ++r)
        std::memcpy(m_picture.data() + static_cast<size_t>(m_height - 1 - firstRow - r) * rowBytes,
                    m_band.data() + static_cast<size_t>(r) * stride, rowBytes);
}

void JpegDecoder::Restart() {
    m_bits.Restart();
    std::fill(std::begin(m_prediction), std::end(m_prediction), 0);
}

// Luminance blocks in raster order, then one Cb and one Cr block.
void JpegDecoder::DecodeMcu(uint8_t* dest, size_t destStride, JpegColourConverter::Layout layout) {
    constexpr int kStride = JpegColourConverter::kLumaStride;
    uint8_t luma[kStride * 16];
    uint8_t cb[64];
    uint8_t cr[64];
    const int hy = m_components[0].h;
    const int vy = m_components[0].v;
    for (int by = 0; by < vy; ++by)
        for (int bx = 0; bx < hy; ++bx)
            DecodeBlock(0, luma + by * 8 * kStride + bx * 8, kStride);
    DecodeBlock(1, cb, 8);
    DecodeBlock(2, cr, 8);
    m_colour.WriteMcu(hy, vy, luma, cb, cr, dest, destStride, layout);
}

void JpegDecoder::DecodeBlock(int component, uint8_t* out, int stride) {
    const Component& c = m_components[component];
    const float* quant = m_quant[c.quant];
    // A local copy of the reader stays in registers.
    JpegBitReader bits = m_bits;
    // The prediction is kept to 16 bits, so that damaged files cannot make it
    // run away.
    const int dc = m_prediction[component] + DecodeDcDifference(bits, m_dcTables[c.dc]);
    m_prediction[component] = static_cast<int16_t>(static_cast<uint16_t>(dc));
    int16_t* coef = m_coef;
    coef[0] = static_cast<int16_t>(m_prediction[component]);
    const bool anyAc = DecodeAcCoefficients(bits, m_acTables[c.ac], coef);
    m_bits = bits;
    if (anyAc) {
        m_idct.Transform(coef, quant, out, stride);
        return;
    }
    m_idct.TransformFlat(static_cast<float>(coef[0]) * quant[0], out, stride);
    coef[0] = 0;
}

bool JpegDecoder::TakeJPEGPicture(int width, int height, std::vector<uint8_t>& pixels) {
    if (!m_pictureReady || width <= 0 || height <= 0 || width > m_paddedWidth ||
        height > m_paddedHeight)
        return false;
    m_pictureReady = false;
    std::vector<uint8_t> padded = std::move(m_picture);
    m_picture = std::vector<uint8_t>();
    if (width == m_paddedWidth && height == m_paddedHeight) {
        pixels = std::move(padded);
        return true;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t paddedRowBytes = static_cast<size_t>(m_paddedWidth) * 4;
    pixels.clear();
    try {
        pixels.reserve(rowBytes * height);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int row = 0; row < height; ++row) {
        const auto first = padded.begin() + static_cast<std::ptrdiff_t>(row * paddedRowBytes);
        pixels.insert(pixels.end(), first, first + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return true;
}
