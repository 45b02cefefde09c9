#pragma once
// An off-screen frame of a fixed size that the game draws into; presenting it
// scales it onto the window with its shape kept. This lets the game keep its
// fixed client size on a full-screen desktop of any resolution without ever
// changing the display mode.
#include "platform/FramePart.h"
#include "platform/FramebufferCalls.h"

#include <SDL_opengl.h>
#include <vector>

class ScaledFramebuffer {
public:
    ScaledFramebuffer() = default;
    ~ScaledFramebuffer();
    ScaledFramebuffer(const ScaledFramebuffer&) = delete;
    ScaledFramebuffer& operator=(const ScaledFramebuffer&) = delete;

    // Needs a current OpenGL context with framebuffer objects and blitting,
    // whose calls (loaded) stay with the frame until it is destroyed;
    // returns false (and holds nothing) without them.
    bool Create(int width, int height, const FramebufferCalls& calls);
    // Deletes the frame; the context it was made in must be current.
    void Destroy();
    bool IsReady() const { return m_framebuffer != 0; }

    // Makes the frame the target of drawing and the source of reads.
    void Bind();
    // Copies the frame, scaled and centred with black bars, onto the window's
    // own buffer of surfaceWidth x surfaceHeight pixels, then binds the frame
    // again. The caller swaps the window's buffers in between. Given the
    // parts that changed since the last call, and a window buffer that kept
    // what that call put there, it copies only those parts where the frame
    // is shown at its own size.
    void PresentTo(int surfaceWidth, int surfaceHeight,
                   const std::vector<FramePart>* changed = nullptr);
    void BindAfterSwap() { Bind(); }

private:
    int m_width = 0, m_height = 0;
    int m_shownWidth = 0, m_shownHeight = 0; // the surface presented whole last
    GLuint m_framebuffer = 0, m_colour = 0, m_depth = 0;
    const FramebufferCalls* m_calls = nullptr;
};
