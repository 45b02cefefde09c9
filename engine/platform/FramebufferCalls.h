#pragma once
// The OpenGL calls of framebuffer objects and of copying rectangles between
// framebuffers (blits), as the driver gives them: extensions before OpenGL
// 3.0, so looked up by name once a context is current. Loaded only when the
// context has both; otherwise none is, and drawing goes without them.
#include <SDL_opengl.h>

class FramebufferCalls {
public:
    // With a context current; false (and nothing loaded) without them.
    bool Load();
    bool IsLoaded() const { return blitFramebuffer != nullptr; }

    PFNGLGENFRAMEBUFFERSEXTPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSEXTPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFEREXTPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSEXTPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSEXTPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFEREXTPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEEXTPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC framebufferRenderbuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFEREXTPROC blitFramebuffer = nullptr;
};
