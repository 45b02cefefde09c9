/*
 * Makes repeatable test pictures, runs them through libjpeg in both directions, and edits encoded
 * bytes into unusual files. Encode and Decode share one error path: InstallTrap turns a fatal
 * libjpeg error into a longjmp, which Encode reports as an exception and Decode as an empty
 * picture. Encode also checks the first bytes of its output, because WithThumbnail cuts a file at
 * fixed offsets that depend on that layout.
 */
#include "JpegEncoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <jpeglib.h>
#include <stdexcept>

namespace {

// libjpeg reports errors through a callback that must not return; it jumps
// back to the call that set the trap.
struct ErrorTrap {
    jpeg_error_mgr manager; // first, so the library's pointer leads back here
    std::jmp_buf jump;
};

void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Keeps warnings off stderr, where libjpeg's default handler prints them.
void Quiet(j_common_ptr) {}

void InstallTrap(ErrorTrap& trap, j_common_ptr info) {
    // jpeg_std_error fills in the whole manager, so the two handlers can only be replaced after
    // it.
    info->err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JumpBack;
    trap.manager.output_message = Quiet;
}

uint8_t Clamp(int value) {
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

void SetUp(jpeg_compress_struct& info, const RgbPicture& picture, const JpegOptions& options) {
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = options.ycbcrInput ? JCS_YCbCr : JCS_RGB;
    // This resets the parameters to defaults that depend on in_color_space, so the input format is
    // set before it and the other choices after it.
    jpeg_set_defaults(&info);
    if (options.grey)
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    jpeg_set_quality(&info, options.quality, TRUE);
    // Comes after jpeg_set_quality, which would overwrite these tables. The scale of 100 per cent
    // takes the steps as given: acStep 40 means 1 for DC and 40 for the 63 AC coefficients.
    if (options.acStep != 0) {
        unsigned steps[64];
        std::fill(std::begin(steps), std::end(steps), static_cast<unsigned>(options.acStep));
        steps[0] = 1;
        jpeg_add_quant_table(&info, 0, steps, 100, TRUE);
        jpeg_add_quant_table(&info, 1, steps, 100, TRUE);
    }
    info.optimize_coding = FALSE;
    info.write_JFIF_header = TRUE;
    info.restart_interval = static_cast<unsigned>(options.restartInterval);
    if (!options.grey) {
        info.comp_info[0].h_samp_factor = options.lumaH;
        info.comp_info[0].v_samp_factor = options.lumaV;
        info.comp_info[1].h_samp_factor = options.cbH;
        info.comp_info[1].v_samp_factor = 1;
        info.comp_info[2].h_samp_factor = 1;
        info.comp_info[2].v_samp_factor = 1;
    }
    // The scan script is built from the components and colour space, so those must be settled by
    // now.
    if (options.progressive)
        jpeg_simple_progression(&info);
    if (options.withoutTables)
        jpeg_suppress_tables(&info, TRUE);
}

void CheckJfifStart(const std::vector<uint8_t>& jpeg) {
    static const uint8_t kStart[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0};
    // SOI takes 2 bytes, the APP0 marker 2 and its segment 16, which makes 20, and at least one
    // byte must follow. Bytes 18 and 19 are the thumbnail's width and height.
    if (jpeg.size() < 21 || std::memcmp(jpeg.data(), kStart, sizeof kStart) != 0 || jpeg[18] != 0 ||
        jpeg[19] != 0)
        throw std::runtime_error("libjpeg did not start the file with a plain JFIF APP0");
}

void Put16(std::vector<uint8_t>& bytes, size_t at, size_t value) {
    // High byte first, as in JPEG segment lengths: 272 is stored as 1, 16. The value must not
    // exceed 65535.
    bytes[at] = static_cast<uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<uint8_t>(value & 0xFF);
}

} // namespace

RgbPicture JpegEncoder::TestPicture(int width, int height, uint32_t seed) {
    RgbPicture picture{width, height,
                       std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
    uint32_t noise = seed * 2654435761u + 12345u;
    const int cx = width * 2 / 3, cy = height / 3, radius = (width + height) / 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Dividing by width - 1 lets the last column reach 255; a width of 1 divides by 1
            // instead of 0. The shapes below overwrite this gradient in turn, so the dark lines
            // also cross the disc.
            int r = x * 255 / (width > 1 ? width - 1 : 1);
            int g = y * 255 / (height > 1 ? height - 1 : 1);
            int b = 255 - (r + g) / 2;
            if (x < width / 2 && y > height / 2 && ((x / 6) + (y / 4)) % 2 == 0) {
                r = 255 - r; // a checkerboard of hard edges
                b = 20;
            }
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < radius * radius) {
                r = 230; // a saturated disc
                g = 30;
                b = 60;
            }
            if (x % 23 == 0 || y % 17 == 0)
                r = g = b = 10; // thin dark lines
            // One xorshift step per pixel in row order, so the noise depends on the seed and the
            // pixel's place in the sequence. The jitter runs from -12 to 12, and green takes it
            // with the opposite sign, which disturbs the hue as well as the brightness.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int jitter = static_cast<int>(noise % 25) - 12;
            uint8_t* p = &picture.rgb[(static_cast<size_t>(y) * width + x) * 3];
            p[0] = Clamp(r + jitter);
            p[1] = Clamp(g - jitter);
            p[2] = Clamp(b + jitter / 2);
        }
    }
    return picture;
}

std::vector<uint8_t> JpegEncoder::Encode(const RgbPicture& picture, const JpegOptions& options) {
    // Zeroed so that the error path can destroy it even if creation itself fails.
    jpeg_compress_struct info{};
    ErrorTrap trap;
    InstallTrap(trap, reinterpret_cast<j_common_ptr>(&info));
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        std::free(out);
        throw std::runtime_error("libjpeg could not encode the test picture");
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out, &outSize);
    SetUp(info, picture, options);
    // TRUE would mark the tables as unsent again and undo the jpeg_suppress_tables call in SetUp.
    jpeg_start_compress(&info, options.withoutTables ? FALSE : TRUE);
    const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
    // jpeg_write_scanlines advances next_scanline, which both picks the row and ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&picture.rgb[info.next_scanline * rowBytes]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and its size are final only after jpeg_finish_compress. The library allocated it
    // with malloc, so it is copied and then freed here.
    std::vector<uint8_t> jpeg(out, out + outSize);
    jpeg_destroy_compress(&info);
    std::free(out);
    CheckJfifStart(jpeg);
    return jpeg;
}

RgbPicture JpegEncoder::Decode(const uint8_t* data, size_t size, bool likeForLike) {
    jpeg_decompress_struct info{};
    ErrorTrap trap;
    InstallTrap(trap, reinterpret_cast<j_common_ptr>(&info));
    RgbPicture picture;
    if (setjmp(trap.jump)) {
        // An error can strike after some rows are written, so they are dropped to give a single
        // recognisable failure result.
        jpeg_destroy_decompress(&info);
        picture.width = picture.height = 0;
        picture.rgb.clear();
        return picture;
    }
    jpeg_create_decompress(&info);
    // Empty input is an error to libjpeg and ends in the 0 x 0 result.
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Reading the header sets the output defaults and starting the decompression fixes them, so
    // changes belong between the two. The output size is known only after the start.
    info.out_color_space = JCS_RGB;
    if (likeForLike) {
        info.do_fancy_upsampling = FALSE;
        info.dct_method = JDCT_FLOAT;
    }
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    const size_t rowBytes = static_cast<size_t>(picture.width) * 3;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &picture.rgb[info.output_scanline * rowBytes];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

size_t JpegEncoder::FindMarker(const std::vector<uint8_t>& jpeg, uint8_t code) {
    // Compares byte pairs rather than walking the segments, so a matching pair inside a payload
    // counts too.
    for (size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code)
            return i;
    return jpeg.size();
}

std::vector<uint8_t> JpegEncoder::WithExifFirst(const std::vector<uint8_t>& jpeg) {
    // "Exif" and an empty little-endian TIFF directory.
    static const uint8_t kApp1[] = {0xFF, 0xE1, 0,   16, 'E', 'x', 'i', 'f', 0,
                                    0,    'I',  'I', 42, 0,   8,   0,   0,   0};
    std::vector<uint8_t> file = jpeg;
    // Offset 2 is just behind SOI, which must stay first. The segment's length of 16 counts its
    // own two bytes but not the marker.
    file.insert(file.begin() + 2, std::begin(kApp1), std::end(kApp1));
    return file;
}

std::vector<uint8_t> JpegEncoder::WithThumbnail(const std::vector<uint8_t>& jpeg, int width,
                                                int height) {
    // The input needs the 20-byte start that Encode checks for. A 10 x 8 thumbnail adds 240 bytes
    // and raises the segment length from 16 to 256. Width and height have one byte each and the
    // length two, so the pixels may take at most 65519 bytes.
    const size_t thumbnailBytes = static_cast<size_t>(width) * height * 3;
    std::vector<uint8_t> file(jpeg.begin(), jpeg.begin() + 20);
    file[18] = static_cast<uint8_t>(width);
    file[19] = static_cast<uint8_t>(height);
    Put16(file, 4, 16 + thumbnailBytes);
    for (size_t i = 0; i < thumbnailBytes; ++i)
        file.push_back(static_cast<uint8_t>(i * 7));
    file.insert(file.end(), jpeg.begin() + 20, jpeg.end());
    return file;
}

std::vector<uint8_t> JpegEncoder::WithWideQuantTable(const std::vector<uint8_t>& jpeg) {
    const size_t at = FindMarker(jpeg, 0xDB);
    if (at + 4 + 65 > jpeg.size())
        throw std::runtime_error("no quantisation table to widen");
    // Replace the segment's first table by its 16-bit form; keep any others.
    const size_t oldLength = (jpeg[at + 2] << 8) | jpeg[at + 3];
    std::vector<uint8_t> file(jpeg.begin(), jpeg.begin() + at + 4);
    // The high half of this byte is the precision, 1 for 16-bit, and the low half the table's
    // number, which is kept: 0x01 becomes 0x11.
    file.push_back(static_cast<uint8_t>(0x10 | (jpeg[at + 4] & 0x0F)));
    for (int i = 0; i < 64; ++i) {
        // The high byte comes first, so a leading 0 widens the step without changing it.
        file.push_back(0);
        file.push_back(jpeg[at + 5 + i]);
    }
    // Each of the 64 steps grew by a byte: a one-table segment goes from 67 to 131.
    Put16(file, at + 2, oldLength + 64);
    file.insert(file.end(), jpeg.begin() + at + 4 + 65, jpeg.end());
    return file;
}
