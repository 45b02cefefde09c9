#pragma once
// A texture that holds rectangles of the frame: copied from the frame and
// drawn back texel for pixel, without blending, it gives the same pixels.
// Where the context copies rectangles between framebuffers (blits), the
// texture is a framebuffer of its own and both copies are blits: a software
// rasteriser then copies memory instead of running a shader over every
// pixel. Its rows are then kept top row first, as a window's memory keeps
// them, so that neither copy turns the rows over on the way. Otherwise it is
// taken with glCopyTexSubImage2D and drawn as textured quads, bottom row
// first.
#include "platform/FramePart.h"

#include <GL/gl.h>
#include <vector>

class FramebufferCalls;

class CopyTexture {
public:
    CopyTexture() = default;
    CopyTexture(const CopyTexture&) = delete;
    CopyTexture& operator=(const CopyTexture&) = delete;
    ~CopyTexture();

    // Makes the texture hold at least width x height texels, blitted with
    // these calls (none: drawn as quads). True when what it held is kept,
    // false when it was made anew and holds nothing yet.
    bool Reserve(int width, int height, const FramebufferCalls* calls);
    bool IsMade() const { return m_texture != 0; }
    // Copies the frame's pixels of the piece (in the region, both in frame
    // pixels from the top-left; from the read buffer) to where the piece lies
    // in the region.
    void Take(const FramePart& region, const FramePart& piece, int frameHeight);
    // Draws the region's copy over the frame where it meets the pieces (and
    // the scissor, when it is on), texel for pixel and without blending. The
    // viewport is the whole frame.
    void Draw(const FramePart& region, const std::vector<FramePart>& pieces, int frameWidth,
              int frameHeight) const;
    // The part of a frame of this size (the viewport) that drawing reaches
    // now: the scissor box when it is on, else the whole frame.
    static FramePart DrawnPart(int frameWidth, int frameHeight);

private:
    void Blit(const FramePart& region, const FramePart& shown, const std::vector<FramePart>& pieces,
              int frameHeight) const;
    void DrawQuads(const FramePart& region, const std::vector<FramePart>& pieces, int frameWidth,
                   int frameHeight) const;
    void Delete();

    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;                  // the texture's own, when blitted
    const FramebufferCalls* m_calls = nullptr; // as asked, whether blitted or not
    int m_width = 0, m_height = 0;
};
