/*
 * Compresses an RGBA picture into a JPEG file through libjpeg, dropping alpha row by row. The
 * library fixes the order of calls: error handler before create, picture description before
 * defaults, overrides before start, then the rows and finish. The file is closed last because
 * finishing still writes to it.
 */
#include "JpegWriter.h"

#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>

void JpegWriter::Write(const std::string& path, int width, int height,
                       const std::vector<uint8_t>& rgba, int quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space and fills comp_info, so it must follow the input fields and precede the
    // quality and sampling settings, which it would otherwise overwrite.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.optimize_coding = TRUE;
    // Luma at 2x2 against chroma at 1x1 halves the colour resolution both ways: a 1024x768 picture
    // keeps 512x384 chroma samples.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    info.comp_info[1].h_samp_factor = info.comp_info[1].v_samp_factor = 1;
    info.comp_info[2].h_samp_factor = info.comp_info[2].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        const uint8_t* from = &rgba[static_cast<size_t>(info.next_scanline) * width * 4];
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                row[static_cast<size_t>(x) * 3 + c] = from[x * 4 + c];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}
