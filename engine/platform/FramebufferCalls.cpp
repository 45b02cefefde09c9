/*
 * Fills the table of entry points in one chain of lookups that stops at the first failure; the
 * blit call comes last, so its pointer alone can tell IsLoaded that the rest are there.
 */
#include "platform/FramebufferCalls.h"

#include <SDL.h>

namespace {

template <typename T> bool Load(T& fn, const char* name) {
    fn = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
    return fn != nullptr;
}

} // namespace

bool FramebufferCalls::Load() {
    if (IsLoaded())
        return true;
    // The extensions are asked about first because a driver may return a non-null address for a
    // call it does not support. The leading :: reaches the template above, which the member Load
    // would otherwise hide.
    const bool loaded = SDL_GL_ExtensionSupported("GL_EXT_framebuffer_object") &&
                        SDL_GL_ExtensionSupported("GL_EXT_framebuffer_blit") &&
                        ::Load(genFramebuffers, "glGenFramebuffersEXT") &&
                        ::Load(deleteFramebuffers, "glDeleteFramebuffersEXT") &&
                        ::Load(bindFramebuffer, "glBindFramebufferEXT") &&
                        ::Load(genRenderbuffers, "glGenRenderbuffersEXT") &&
                        ::Load(deleteRenderbuffers, "glDeleteRenderbuffersEXT") &&
                        ::Load(bindRenderbuffer, "glBindRenderbufferEXT") &&
                        ::Load(renderbufferStorage, "glRenderbufferStorageEXT") &&
                        ::Load(framebufferRenderbuffer, "glFramebufferRenderbufferEXT") &&
                        ::Load(framebufferTexture2D, "glFramebufferTexture2DEXT") &&
                        ::Load(checkFramebufferStatus, "glCheckFramebufferStatusEXT") &&
                        ::Load(blitFramebuffer, "glBlitFramebufferEXT");
    // If, say, the third lookup fails, the first two pointers are already set; this clears them.
    if (!loaded)
        *this = FramebufferCalls{};
    return loaded;
}
