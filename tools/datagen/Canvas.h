#pragma once
// A Cairo drawing surface for one generated picture. Rows of the canvas are
// texture rows: canvas row 0 becomes row 0 of the uploaded texture (v = 0).
// Pictures the game draws with v growing down the screen therefore look
// upside down in an image viewer; that is intended.
#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    // Turns the drawing upside down, so code can draw a TGA as an image
    // viewer shows it (top row first) while the file keeps the bottom row
    // first, as the game uploads it.
    void FlipToViewer() const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // R, G, B, A bytes (not premultiplied), row 0 first.
    std::vector<uint8_t> Rgba() const;
    // A 32-bit run-length TGA (24-bit when opaque is set).
    void SaveTga(const std::string& path, bool opaque = false) const;
    // A baseline JFIF JPEG with the canvas's row 0 as the picture's top row.
    void SaveJpeg(const std::string& path, int quality = 90) const;
    // A PNG with alpha, row 0 as the picture's top row.
    void SavePng(const std::string& path) const;

private:
    int m_width, m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};
