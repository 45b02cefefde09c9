/*
 * Keeps an off-screen colour and depth buffer for the game to draw into and copies it,
 * letterboxed, onto the window's buffer. Create makes the frame and leaves it bound; for each
 * shown frame PresentTo copies it, the caller swaps, and Bind makes it the drawing target again.
 * The surface size of the last whole copy decides whether a later call may copy only the changed
 * parts.
 */
#include "platform/ScaledFramebuffer.h"

#include "platform/Letterbox.h"

// Frees no OpenGL objects: that needs the context current, so Destroy has to run before the
// context goes.
ScaledFramebuffer::~ScaledFramebuffer() = default;

bool ScaledFramebuffer::Create(int width, int height, const FramebufferCalls& calls) {
    if (m_framebuffer != 0 || width <= 0 || height <= 0 || !calls.IsLoaded())
        return false;
    m_calls = &calls;
    m_width = width;
    m_height = height;
    m_calls->genFramebuffers(1, &m_framebuffer);
    m_calls->genRenderbuffers(1, &m_colour);
    m_calls->genRenderbuffers(1, &m_depth);
    m_calls->bindFramebuffer(GL_FRAMEBUFFER_EXT, m_framebuffer);
    m_calls->bindRenderbuffer(GL_RENDERBUFFER_EXT, m_colour);
    m_calls->renderbufferStorage(GL_RENDERBUFFER_EXT, GL_RGBA8, width, height);
    m_calls->framebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT,
                                     GL_RENDERBUFFER_EXT, m_colour);
    m_calls->bindRenderbuffer(GL_RENDERBUFFER_EXT, m_depth);
    m_calls->renderbufferStorage(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT16, width, height);
    m_calls->framebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT,
                                     GL_RENDERBUFFER_EXT, m_depth);
    m_calls->bindRenderbuffer(GL_RENDERBUFFER_EXT, 0);
    // Destroy also binds the window's buffer again, so a failed Create leaves drawing directed
    // there.
    if (m_calls->checkFramebufferStatus(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT) {
        Destroy();
        return false;
    }
    // New renderbuffer storage has undefined contents, hence the clear.
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void ScaledFramebuffer::Destroy() {
    // Forgetting the surface makes the first present of a later frame a whole one, bars included.
    m_shownWidth = m_shownHeight = 0;
    if (m_calls == nullptr)
        return;
    m_calls->bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    if (m_framebuffer)
        m_calls->deleteFramebuffers(1, &m_framebuffer);
    if (m_colour)
        m_calls->deleteRenderbuffers(1, &m_colour);
    if (m_depth)
        m_calls->deleteRenderbuffers(1, &m_depth);
    m_framebuffer = m_colour = m_depth = 0;
}

void ScaledFramebuffer::Bind() {
    if (m_framebuffer)
        m_calls->bindFramebuffer(GL_FRAMEBUFFER_EXT, m_framebuffer);
}

void ScaledFramebuffer::PresentTo(int surfaceWidth, int surfaceHeight,
                                  const std::vector<FramePart>* changed) {
    if (!m_framebuffer)
        return;
    const Letterbox box(surfaceWidth, surfaceHeight, m_width, m_height);
    const bool ownSize = box.Width() == m_width && box.Height() == m_height;
    // A partial copy relies on bars and unchanged pixels already in place, so a resized surface or
    // a scaled frame is copied whole. An empty list copies nothing.
    const bool inParts = changed != nullptr && ownSize && surfaceWidth == m_shownWidth &&
                         surfaceHeight == m_shownHeight;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // Scissor and colour mask would also clip the blit and the clear; glPopAttrib brings back the
    // game's settings, but not the framebuffer bindings.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_calls->bindFramebuffer(GL_DRAW_FRAMEBUFFER_EXT, 0);
    m_calls->bindFramebuffer(GL_READ_FRAMEBUFFER_EXT, m_framebuffer);
    glViewport(0, 0, surfaceWidth, surfaceHeight);
    // The game's frame has its first row at the bottom, as the window does.
    const int bottom = surfaceHeight - box.Y() - box.Height();
    if (inParts) {
        for (const FramePart& p : *changed) {
            // Parts count rows from the top, blits from the bottom: in a frame 480 high, y 10 and
            // h 20 give rows 450 to 470.
            const int y0 = m_height - p.y - p.h; // from the frame's bottom row
            m_calls->blitFramebuffer(p.x, y0, p.x + p.w, y0 + p.h, box.X() + p.x, bottom + y0,
                                     box.X() + p.x + p.w, bottom + y0 + p.h, GL_COLOR_BUFFER_BIT,
                                     GL_NEAREST);
        }
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_calls->blitFramebuffer(0, 0, m_width, m_height, box.X(), bottom, box.X() + box.Width(),
                                 bottom + box.Height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        m_shownWidth = surfaceWidth;
        m_shownHeight = surfaceHeight;
    }
    glPopAttrib();
}
