#pragma once
// Baseline JPEG decoder for the game's large pictures. It reads JFIF files
// (APP0 first, no thumbnail) of three components Y, Cb and Cr with 8-bit
// samples and Huffman coding, the luminance sampled 1x1, 2x1, 1x2 or 2x2
// against one Cb and one Cr block per MCU; everything else is refused.
//
// Use: DecodeJPEGHeader, then (when it succeeds with a non-zero size)
// DecodeJPEGScan and TakeJPEGPicture, or DecodeJPEGTexture alone. The caller
// keeps the file's buffer alive from the header until the scan is done. One
// object may decode many files, one after the other.
#include "media/JpegBitReader.h"
#include "media/JpegColourConverter.h"
#include "media/JpegHuffmanTable.h"
#include "media/JpegIdct.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class JpegDecoder {
public:
    // Checks the file and reads every segment up to the start of scan; on
    // success stores width/height and allocates the padded output.
    bool DecodeJPEGHeader(const uint8_t* buffer, size_t length, int* width, int* height);

    // Decodes all MCUs of the single scan into the padded buffer.
    void DecodeJPEGScan();

    // Hands out the picture at width x height: 4 bytes per pixel B, G, R,
    // (unused), top row first, no row padding. Fails when no scan has been
    // decoded since the header or the size is larger than the decoded one.
    bool TakeJPEGPicture(int width, int height, std::vector<uint8_t>& pixels);

    // Decodes the scan straight into the layout textures are made from: 4
    // bytes per pixel R, G, B, 255, bottom row first, no row padding, at the
    // size the header gave. The same pixels as TakeJPEGPicture's, without a
    // second buffer or pass. False when no header is waiting for its scan.
    bool DecodeJPEGTexture(std::vector<uint8_t>& pixels);

    // Whether a file of this many bytes could describe a picture this large:
    // an 8 x 8 block takes at least a few bits however plain it is, so a
    // small file claiming a huge picture is damaged (and decoding it would
    // only fill memory).
    static bool CouldDescribe(int width, int height, size_t fileBytes);

private:
    static constexpr int kTableSlots = 4;

    struct Component {
        int h = 0, v = 0;   // sampling factors
        int quant = 0;      // quantisation table
        int dc = 0, ac = 0; // Huffman tables chosen by the scan
        bool seen = false;  // named by the frame header
    };

    void Reset();
    bool IsJfifStart() const;
    bool ReadSegments();
    bool ReadSegment(uint8_t marker, const uint8_t* body, size_t size);
    bool ReadFrame(const uint8_t* body, size_t size);
    bool ReadHuffmanTables(const uint8_t* body, size_t size);
    bool ReadQuantTables(const uint8_t* body, size_t size);
    bool ReadRestartInterval(const uint8_t* body, size_t size);
    bool ReadScanHeader(const uint8_t* body, size_t size);
    bool IsSupportedSampling() const;
    bool HasScanTables() const;
    bool AllocatePicture();

    void DecodeScan(JpegColourConverter::Layout layout);
    void PlaceBand(int firstRow, JpegColourConverter::Layout layout);
    void DecodeMcu(uint8_t* dest, size_t destStride, JpegColourConverter::Layout layout);
    void DecodeBlock(int component, uint8_t* out, int stride);
    void Restart();

    // The file, kept between the header and the scan.
    const uint8_t* m_data = nullptr;
    size_t m_length = 0;
    size_t m_scanStart = 0;

    JpegHuffmanTable m_dcTables[kTableSlots];
    JpegHuffmanTable m_acTables[kTableSlots];
    // De-zig-zagged, already multiplied by the inverse transform's scale.
    float m_quant[kTableSlots][64] = {};
    bool m_quantDefined[kTableSlots] = {};
    Component m_components[3];
    bool m_frameSeen = false;
    int m_restartInterval = 0;

    int m_width = 0, m_height = 0;
    int m_paddedWidth = 0, m_paddedHeight = 0;
    // Reserved by the header, filled by the scan; handed out whole when no
    // padding has to be cut off.
    std::vector<uint8_t> m_picture;
    // One row of MCUs at the padded width, decoded before it is placed in
    // the picture: small enough to stay in the cache while it is written.
    std::vector<uint8_t> m_band;
    bool m_scanPending = false; // header done, scan not yet decoded
    bool m_pictureReady = false;

    JpegBitReader m_bits;
    int m_prediction[3] = {};
    // The block being decoded, all zero between blocks: the transform clears
    // what it reads.
    alignas(16) int16_t m_coef[64] = {};
    JpegIdct m_idct;
    JpegColourConverter m_colour;
};
