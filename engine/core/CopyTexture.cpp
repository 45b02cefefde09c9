/*
 * Keeps a copy of a region of the frame in a texture and puts pieces of it back later. Reserve has
 * to come first, as Take and Draw do nothing without a texture; Take then fills it and Draw shows
 * it. With a complete framebuffer object around the texture both go by blits, otherwise by
 * glCopyTexSubImage2D and textured quads. The blits store the top row first and the other way the
 * bottom row first, so both methods choose by the same m_framebuffer test.
 */
#include "core/CopyTexture.h"

#include "platform/FramebufferCalls.h"

#include <algorithm>
#include <cstring>

namespace {

// Whether textures of any size can be made (OpenGL 2.0 has them); otherwise
// the texture is the next power of two, most of it unused.
bool AnySizeTextures() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Version "2.1" passes by its first digit; "1.4" needs the extension.
    return (extensions != nullptr &&
            std::strstr(extensions, "GL_ARB_texture_non_power_of_two") != nullptr) ||
           (version != nullptr && version[0] >= '2' && version[0] <= '9');
}

// The smallest power of two not below size: 768 gives 1024, 1024 stays, and zero gives 1.
int PowerOfTwoFrom(int size) {
    int power = 1;
    while (power < size)
        power *= 2;
    return power;
}

// Blits see the scissor, which the copies draw past themselves; it is off
// while one lives and on again after.
class ScissorOff {
public:
    ScissorOff() : m_on(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE) { glDisable(GL_SCISSOR_TEST); }
    ~ScissorOff() {
        if (m_on)
            glEnable(GL_SCISSOR_TEST);
    }
    // A copy's destructor could switch the scissor on while the first object still needs it off.
    ScissorOff(const ScissorOff&) = delete;
    ScissorOff& operator=(const ScissorOff&) = delete;

private:
    bool m_on;
};

// Asks for the name bound at a binding point, so that a caller can bind it again afterwards; 0 is
// the default framebuffer.
GLuint Bound(GLenum binding) {
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return static_cast<GLuint>(name);
}

} // namespace

CopyTexture::~CopyTexture() {
    Delete();
}

void CopyTexture::Delete() {
    // Reserve makes a framebuffer only where calls is not null, so m_calls can be used here. The
    // table must therefore outlive this object.
    if (m_framebuffer != 0)
        m_calls->deleteFramebuffers(1, &m_framebuffer);
    if (m_texture != 0)
        glDeleteTextures(1, &m_texture);
    m_texture = m_framebuffer = 0;
    m_calls = nullptr;
    m_width = m_height = 0;
}

// True means the old texture is kept with its pixels; false means a new one was made, with
// undefined contents, and everything needed has to be taken again.
bool CopyTexture::Reserve(int width, int height, const FramebufferCalls* calls) {
    if (m_texture != 0 && calls == m_calls && width <= m_width && height <= m_height)
        return true;
    // Grows each side and never shrinks one: 800 x 300 held and 400 x 600 asked gives 800 x 600.
    // This must precede Delete, which zeroes the old size.
    width = std::max(width, m_width);
    height = std::max(height, m_height);
    if (!AnySizeTextures()) {
        width = PowerOfTwoFrom(width);
        height = PowerOfTwoFrom(height);
    }
    Delete();
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Made without pixels: only what is taken is ever shown. Its texels in
    // the window's own byte order (blue first, a format the driver picks to
    // match), so that copying the frame in and out reorders no bytes;
    // clamped, as nothing wraps.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 nullptr);
    // The default minifying filter wants mipmaps, and with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_width = width;
    m_height = height;
    // Kept even if the framebuffer turns out incomplete, so the next Reserve with the same calls
    // does not try again.
    m_calls = calls;
    if (calls != nullptr) {
        const GLuint drawn = Bound(GL_DRAW_FRAMEBUFFER_BINDING_EXT);
        calls->genFramebuffers(1, &m_framebuffer);
        calls->bindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, m_framebuffer);
        calls->framebufferTexture2D(GL_DRAW_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT,
                                    GL_TEXTURE_2D, m_texture, 0);
        const bool complete =
            calls->checkFramebufferStatus(GL_DRAW_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
        calls->bindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, drawn);
        if (!complete) {
            calls->deleteFramebuffers(1, &m_framebuffer);
            m_framebuffer = 0;
        }
    }
    return false;
}

// The region's corner is the texture's origin. The piece is in frame pixels, rows from the top,
// and must lie inside the region, as it is not clipped here.
void CopyTexture::Take(const FramePart& region, const FramePart& piece, int frameHeight) {
    if (m_texture == 0 || piece.w <= 0 || piece.h <= 0)
        return;
    const int x = piece.x - region.x;
    // In a frame 768 high, a piece at y 100 and 50 high starts at row 618.
    const int frameRow = frameHeight - (piece.y + piece.h); // the frame's rows from the bottom
    if (m_framebuffer == 0) {
        // Bottom row first, as the frame has it.
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, region.y + region.h - (piece.y + piece.h), piece.x,
                            frameRow, piece.w, piece.h);
        return;
    }
    const ScissorOff scissorOff;
    const GLuint drawn = Bound(GL_DRAW_FRAMEBUFFER_BINDING_EXT);
    const int row = piece.y - region.y; // the texture's rows from the top
    m_calls->bindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, m_framebuffer);
    // The target rows are given in reverse, which turns the picture over: with the region at y 80,
    // that piece's frame rows 618 to 668 land on texture rows 70 to 20.
    m_calls->blitFramebuffer(piece.x, frameRow, piece.x + piece.w, frameRow + piece.h, x,
                             row + piece.h, x + piece.w, row, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    m_calls->bindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, drawn);
}

void CopyTexture::Draw(const FramePart& region, const std::vector<FramePart>& pieces,
                       int frameWidth, int frameHeight) const {
    if (m_texture == 0)
        return;
    if (m_framebuffer == 0) {
        DrawQuads(region, pieces, frameWidth, frameHeight);
        return;
    }
    // The visible part is worked out before Blit turns the scissor off; the quads need no such
    // clipping, as the scissor still cuts them.
    Blit(region, region.Intersection(DrawnPart(frameWidth, frameHeight)), pieces, frameHeight);
}

FramePart CopyTexture::DrawnPart(int frameWidth, int frameHeight) {
    const FramePart frame{0, 0, frameWidth, frameHeight};
    if (glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE)
        return frame;
    GLint box[4];
    // A box at row 100 and 200 high, in a frame 768 high, becomes y 468 from the top.
    glGetIntegerv(GL_SCISSOR_BOX, box);
    // The scissor counts rows from the bottom.
    return FramePart{box[0], frameHeight - box[1] - box[3], box[2], box[3]}.Intersection(frame);
}

// Each piece where it meets what is shown of the region.
void CopyTexture::Blit(const FramePart& region, const FramePart& shown,
                       const std::vector<FramePart>& pieces, int frameHeight) const {
    if (shown.IsEmpty())
        return;
    const ScissorOff scissorOff;
    const GLuint read = Bound(GL_READ_FRAMEBUFFER_BINDING_EXT);
    // Only the read side changes, so the blits land in whatever framebuffer is bound for drawing.
    m_calls->bindFramebuffer(GL_READ_FRAMEBUFFER_EXT, m_framebuffer);
    for (const FramePart& piece : pieces) {
        const FramePart r = shown.Intersection(piece);
        if (r.IsEmpty())
            continue;
        const int x = r.x - region.x, row = r.y - region.y;
        const int frameRow = frameHeight - (r.y + r.h);
        // Reversed source rows undo the turn made in Take.
        m_calls->blitFramebuffer(x, row + r.h, x + r.w, row, r.x, frameRow, r.x + r.w,
                                 frameRow + r.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    m_calls->bindFramebuffer(GL_READ_FRAMEBUFFER_EXT, read);
}

// Vertices are fractions of the frame with y downwards, so the caller's projection must map 0 to 1
// that way; only the modelview matrix is reset here.
void CopyTexture::DrawQuads(const FramePart& region, const std::vector<FramePart>& pieces,
                            int frameWidth, int frameHeight) const {
    const float fw = static_cast<float>(frameWidth), fh = static_cast<float>(frameHeight);
    const float tw = static_cast<float>(m_width), th = static_cast<float>(m_height);
    // Covers the enables, the texture binding and environment, and the current texture coordinate.
    // The matrix mode is not covered and stays at modelview.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Takes the texel as it is, so the current colour does not tint the copy.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    for (const FramePart& piece : pieces) {
        const FramePart r = region.Intersection(piece);
        if (r.IsEmpty())
            continue;
        // Texel columns from the region's left, rows from its bottom.
        const float u0 = static_cast<float>(r.x - region.x) / tw;
        const float u1 = static_cast<float>(r.x + r.w - region.x) / tw;
        // Matches the rows of Take without a framebuffer: for a region at y 80 and 200 high, a
        // piece at y 100 and 50 high lies in texture rows 130 to 180.
        const float vTop = static_cast<float>(region.y + region.h - r.y) / th;
        const float vBottom = static_cast<float>(region.y + region.h - (r.y + r.h)) / th;
        const float left = static_cast<float>(r.x) / fw, right = static_cast<float>(r.x + r.w) / fw;
        const float top = static_cast<float>(r.y) / fh, bottom = static_cast<float>(r.y + r.h) / fh;
        glTexCoord2f(u0, vTop);
        glVertex2f(left, top);
        glTexCoord2f(u1, vTop);
        glVertex2f(right, top);
        glTexCoord2f(u1, vBottom);
        glVertex2f(right, bottom);
        glTexCoord2f(u0, vBottom);
        glVertex2f(left, bottom);
    }
    glEnd();
    glPopMatrix();
    glPopAttrib();
}
