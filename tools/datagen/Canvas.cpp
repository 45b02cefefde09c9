/*
 * Draws through a Cairo context onto an ARGB32 image surface and exports the pixels. TGA and JPEG
 * output share Rgba(), which undoes Cairo's premultiplied alpha, while PNG output lets Cairo
 * encode the surface directly.
 */
#include "Canvas.h"

#include "JpegWriter.h"
#include "TgaWriter.h"

#include <stdexcept>

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
}

void Canvas::FlipToViewer() const {
    // Drawing done after this call has its y mapped to m_height - y; a second call straight after
    // cancels the first.
    cairo_translate(m_cr, 0, m_height);
    cairo_scale(m_cr, 1, -1);
}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

std::vector<uint8_t> Canvas::Rgba() const {
    cairo_surface_flush(m_surface);
    const uint8_t* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(m_width) * m_height * 4);
    for (int y = 0; y < m_height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < m_width; ++x) {
            const uint32_t p = row[x]; // premultiplied ARGB in native order
            const uint32_t a = p >> 24;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * m_width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Shifts of 16, 8 and 0 pick red, green and blue in turn.
                const uint32_t v = (p >> (16 - 8 * c)) & 0xFF;
                // Divides by alpha, rounding to nearest: v = 64 at a = 128 gives (16320 + 64) /
                // 128 = 128. Alpha 0 would divide by zero, so those pixels become black.
                out[c] = static_cast<uint8_t>(a ? (v * 255 + a / 2) / a : 0);
            }
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return rgba;
}

void Canvas::SaveTga(const std::string& path, bool opaque) const {
    TgaWriter::Write(path, m_width, m_height, Rgba(), opaque ? 24 : 32, true);
}

void Canvas::SaveJpeg(const std::string& path, int quality) const {
    JpegWriter::Write(path, m_width, m_height, Rgba(), quality);
}

void Canvas::SavePng(const std::string& path) const {
    cairo_surface_flush(m_surface);
    if (cairo_surface_write_to_png(m_surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}
