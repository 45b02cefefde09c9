#include "media/NFont.h"

#include "media/BitmapFontTable.h"
#include "media/CTexture.h"
#include "media/LoadDataFile.h"
#include "media/TrueTypeFace.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Lines are height / 0.63 pixels apart.
constexpr double kLineSpacing = 0.63;
// The most of a bitmap character that is kept.
constexpr int kCellWidth = 128;
constexpr int kCellHeight = 64;

int PowerOfTwoAtLeast(unsigned n) {
    int power = 1;
    while (static_cast<unsigned>(power) < n)
        power *= 2;
    return power;
}

// The coverage as the atlas keeps it, in a power-of-two cell: luminance in
// R, G and B and alpha all carry it; the rest of the cell is 0.
GlyphCell CoverageCell(const TrueTypeGlyph& glyph) {
    GlyphCell cell;
    cell.width = PowerOfTwoAtLeast(unsigned(glyph.width));
    cell.height = PowerOfTwoAtLeast(unsigned(glyph.rows));
    cell.shownWidth = float(glyph.width);
    cell.shownHeight = float(glyph.rows);
    cell.repeats = true; // the character's own texture repeats
    cell.rgba.assign(static_cast<size_t>(cell.width) * cell.height * 4, 0);
    for (int row = 0; row < glyph.rows; ++row)
        for (int column = 0; column < glyph.width; ++column) {
            const uint8_t coverage = glyph.coverage[size_t(row) * glyph.width + column];
            uint8_t* texel = &cell.rgba[(size_t(row) * cell.width + column) * 4];
            texel[0] = texel[1] = texel[2] = texel[3] = coverage;
        }
    return cell;
}

// The shown part of a bitmap character's cell; what lies past it is
// transparent, as past the atlas cell's edge. The character's own texture
// clamps: where a character is larger than the cell, its quad shows the
// cell's last column (row) there half faded into the transparent border.
GlyphCell ShownPart(const std::vector<uint8_t>& cellTexels, int width, int height) {
    constexpr int kLargest = 1024;
    GlyphCell cell;
    cell.width = std::clamp(width, 0, kLargest);
    cell.height = std::clamp(height, 0, kLargest);
    cell.shownWidth = static_cast<float>(cell.width);
    cell.shownHeight = static_cast<float>(cell.height);
    cell.rgba.resize(static_cast<size_t>(cell.width) * cell.height * 4);
    for (int row = 0; row < cell.height; ++row)
        for (int column = 0; column < cell.width; ++column) {
            const int fromRow = std::min(row, kCellHeight - 1);
            const int fromColumn = std::min(column, kCellWidth - 1);
            const int halvings = (row != fromRow) + (column != fromColumn);
            const size_t from = (static_cast<size_t>(fromRow) * kCellWidth + fromColumn) * 4;
            const size_t to = (static_cast<size_t>(row) * cell.width + column) * 4;
            for (int k = 0; k < 4; ++k)
                cell.rgba[to + k] = static_cast<uint8_t>(cellTexels[from + k] >> halvings);
        }
    return cell;
}

// The cell of a bitmap character: up to 128 x 64 pixels from (x, y) counted
// from the picture's top-left corner, the top row first; what lies beyond
// the character or the picture is transparent black.
std::vector<uint8_t> CutCell(const imageRec& picture, const int* record) {
    using Field = BitmapFontTable::Field;
    std::vector<uint8_t> texels(static_cast<size_t>(kCellWidth) * kCellHeight * 4, 0);
    const int x = record[Field::kX];
    const int y = record[Field::kY];
    const int rows =
        std::min({record[Field::kHeight], kCellHeight, std::max(picture.height - y, 0)});
    const int columns =
        std::min({record[Field::kWidth], kCellWidth, std::max(picture.width - x, 0)});
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    for (int i = 0; i < rows && columns > 0; ++i) {
        // Picture rows are kept bottom row first.
        const size_t from = static_cast<size_t>(picture.height - 1 - (y + i)) * rowBytes +
                            static_cast<size_t>(x) * 4;
        std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(from), columns * 4,
                    texels.begin() + static_cast<std::ptrdiff_t>(i) * kCellWidth * 4);
    }
    return texels;
}

__attribute__((format(printf, 1, 0))) std::string FormatText(const char* format, va_list args) {
    va_list measuring;
    va_copy(measuring, args);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    return text;
}

void MeasurePixels(const NFont& font, const std::string& text, int* width, int* height) {
    const int lineStep = static_cast<int>(font.GetHeight() / kLineSpacing);
    *height = font.GetHeight();
    // Advances of an enlarged bitmap font have fractions: summed as drawn.
    float line = 0.0f, widest = 0.0f;
    for (const char c : text) {
        if (c == '\n') {
            *height += lineStep;
            line = 0.0f;
            continue;
        }
        line += font.GetAdvance(static_cast<unsigned char>(c));
        widest = std::max(widest, line);
    }
    *width = static_cast<int>(std::ceil(widest));
}

// The lines of the text with only the characters the font has (codes
// 0-127); a byte of 128 or more has no character here.
std::vector<std::string> DrawableLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (static_cast<unsigned char>(c) < NFont::kCharacters)
            lines.back() += c;
    }
    return lines;
}

// Pieces of the frame to cut text to, with the frame's height in pixels.
struct Pieces {
    const std::vector<FramePart>& parts;
    int frameHeight;
};

// The viewport as OpenGL reports it: its corner and its size.
struct Viewport {
    float x, y, width, height;
};

// Projects pixels of the viewport; undone by EndPixelProjection.
Viewport BeginPixelProjection() {
    GLint view[4];
    glPushAttrib(GL_TRANSFORM_BIT);
    glGetIntegerv(GL_VIEWPORT, view);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(view[0], view[2], view[1], view[3]);
    glPopAttrib();
    return {float(view[0]), float(view[1]), float(view[2]), float(view[3])};
}

void EndPixelProjection() {
    glPushAttrib(GL_TRANSFORM_BIT);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

// Blended, textured, unlit drawing; returns the model-view matrix the text
// is drawn into. Undone by glPopAttrib.
void BeginTextState(GLfloat modelView[16]) {
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
}

// With pieces (and the frame's height), the line is cut to them; false when
// it cannot be, drawing nothing.
bool DrawLine(const NFont& font, const std::string& line, float left, float bottom, float scale,
              float angle, const GLfloat modelView[16], const Pieces* pieces = nullptr) {
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(left, bottom, 0.0f);
    glScalef(scale, scale, 1.0f);
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
    glMultMatrixf(modelView);
    bool drawn = true;
    if (pieces == nullptr) {
        font.GetAtlas().DrawLine(line);
    } else {
        const PieceCutQuad cut(pieces->frameHeight);
        drawn = cut.IsUpright();
        if (drawn)
            font.GetAtlas().DrawLineInPieces(line, cut, pieces->parts);
    }
    glPopMatrix();
    return drawn;
}

// Where Print puts the pen for the i-th line of text at (x, y) with this
// scale: pixels of the projection BeginPixelProjection sets up.
void LinePen(const NFont& font, const Viewport& view, const std::string& line, size_t i, float x,
             float y, float scale, float* left, float* bottom) {
    const float viewWidth = view.width - view.x;
    const float firstPenY = view.height - (view.height - view.y) * y - font.GetHeight() * scale;
    const float lineStep = static_cast<float>(font.GetHeight() / kLineSpacing);
    *left = viewWidth * x;
    if (font.IsCentred()) {
        int width = 0, height = 0;
        MeasurePixels(font, line, &width, &height);
        *left = font.GetCentreX() * viewWidth - scale * width / 2.0f;
    }
    *bottom = firstPenY - scale * static_cast<float>(i) * lineStep;
}

bool DrawText(const NFont& font, float x, float y, float scale, float angle,
              const std::string& text, const Pieces* pieces = nullptr) {
    const Viewport view = BeginPixelProjection();
    GLfloat modelView[16];
    BeginTextState(modelView);
    const std::vector<std::string> lines = DrawableLines(text);
    bool drawn = true;
    for (size_t i = 0; i < lines.size() && drawn; ++i) {
        float left, bottom;
        LinePen(font, view, lines[i], i, x, y, scale, &left, &bottom);
        drawn = DrawLine(font, lines[i], left, bottom, scale, angle, modelView, pieces);
    }
    glPopAttrib();
    EndPixelProjection();
    return drawn;
}

} // namespace

NFont::NFont() = default;

// The lists and the atlas go with the rendering context.
NFont::~NFont() = default;

void NFont::Release() {
    if (m_listBase != 0) {
        glDeleteLists(m_listBase, kCharacters);
        m_atlas.Release();
    }
    m_listBase = 0;
    m_height = 0;
    std::fill(std::begin(m_advance), std::end(m_advance), 0.0f);
}

void NFont::Allocate() {
    m_listBase = glGenLists(kCharacters);
}

// Packs the characters into the atlas, then gives each its list.
void NFont::Finish() {
    m_atlas.Upload();
    for (int c = 0; c < kCharacters; ++c)
        m_atlas.CompileCharacter(c, m_listBase + c);
}

void NFont::Init(const std::string& path, int size, float scale) {
    Release();
    std::optional<std::vector<uint8_t>> file = LoadDataFile(path);
    if (!file)
        throw std::runtime_error(
            "FT_New_Face failed (there is probably a problem with your font file)");
    TrueTypeFace face(std::move(*file));
    const int shown = std::max(1, static_cast<int>(std::lround(size * scale)));
    face.SetSize(shown);
    Allocate();
    try {
        for (int c = 0; c < kCharacters; ++c)
            MakeTrueTypeGlyph(face.Render(c), c);
        Finish();
    } catch (...) {
        Release();
        throw;
    }
    m_height = shown;
}

void NFont::MakeTrueTypeGlyph(const TrueTypeGlyph& glyph, int c) {
    m_advance[c] = glyph.advance;
    const float width = float(glyph.width), rows = float(glyph.rows);
    const GlyphQuad quad{float(glyph.left), float(glyph.top) - rows, width, rows, m_advance[c]};
    m_atlas.Add(c, quad, CoverageCell(glyph));
}

bool NFont::InitBitmap(const std::string& tgaPath, const std::string& csvPath, float scale) {
    Release();
    CTexture reader;
    const std::optional<imageRec> picture = reader.LoadTGA(tgaPath);
    if (!picture || picture->bytesPerPixel != 4)
        return false;
    const std::optional<std::vector<uint8_t>> csv = LoadDataFile(csvPath);
    if (!csv)
        return false;
    const std::optional<BitmapFontTable> table = BitmapFontTable::Read(csv->data(), csv->size());
    if (!table)
        return false;
    Allocate();
    for (int c = 0; c < kCharacters; ++c)
        MakeBitmapGlyph(*picture, c, table->Record(c), scale);
    Finish();
    m_height = static_cast<int>(std::lround(table->GreatestHeight() * scale));
    return true;
}

void NFont::MakeBitmapGlyph(const imageRec& picture, int c, const int* record, float scale) {
    using Field = BitmapFontTable::Field;
    const std::vector<uint8_t> texels = CutCell(picture, record);
    const float width = float(record[Field::kWidth]), height = float(record[Field::kHeight]);
    m_advance[c] = float(record[Field::kAdvance]) * scale;
    const GlyphQuad quad{-float(record[Field::kOffset]) * scale, 0.0f, width * scale,
                         height * scale, m_advance[c]};
    m_atlas.Add(c, quad, ShownPart(texels, record[Field::kWidth], record[Field::kHeight]));
}

void Print(NFont* font, float x, float y, float scale, float angle, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatText(format, args);
    va_end(args);
    if (font->IsMade())
        DrawText(*font, x, y, scale, angle, text);
}

bool PrintInPieces(NFont* font, float x, float y, float scale, const std::string& text,
                   int frameHeight, const std::vector<FramePart>& pieces) {
    const Pieces cut{pieces, frameHeight};
    return !font->IsMade() || DrawText(*font, x, y, scale, 0.0f, text, &cut);
}

bool PrintedBox(const NFont& font, const std::string& text, float x, float y, float scale,
                float zoom, float box[4]) {
    GLint v[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, v);
    const Viewport view{float(v[0]), float(v[1]), float(v[2]), float(v[3])};
    if (view.width <= view.x || view.height <= view.y)
        return false;
    const std::vector<std::string> lines = DrawableLines(text);
    bool any = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        float extent[4], left, bottom;
        if (!font.GetAtlas().LineExtent(lines[i], extent))
            continue;
        LinePen(font, view, lines[i], i, x, y, scale, &left, &bottom);
        const float k = scale * zoom;
        // Pixels to viewport units from the top-left.
        const float drawn[4] = {(left + extent[0] * k - view.x) / (view.width - view.x),
                                1.0f - (bottom + extent[3] * k - view.y) / (view.height - view.y),
                                (left + extent[2] * k - view.x) / (view.width - view.x),
                                1.0f - (bottom + extent[1] * k - view.y) / (view.height - view.y)};
        for (int c = 0; c < 4; ++c)
            box[c] = !any    ? drawn[c]
                     : c < 2 ? std::min(box[c], drawn[c])
                             : std::max(box[c], drawn[c]);
        any = true;
    }
    return any;
}

void MeasureText(NFont* font, float* width, float* height, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatText(format, args);
    va_end(args);
    int pixelWidth = 0, pixelHeight = 0;
    MeasurePixels(*font, text, &pixelWidth, &pixelHeight);
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    *width = float(pixelWidth) / float(view[2] - view[0]);
    *height = float(pixelHeight) / float(view[3] - view[1]);
}

void MeasureTextPixels(NFont* font, int* width, int* height, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = FormatText(format, args);
    va_end(args);
    MeasurePixels(*font, text, width, height);
}
