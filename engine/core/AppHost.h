#pragma once
// What widgets, tweens and the screen manager need of the application: the
// frame's size in pixels, the mouse, the cursor, pausing, the sound engine
// and the projection. The engine's application is one; a test or a headless
// run may bring its own, and a widget outside any screen has none.
class CTexture;
class FrameCopy;
class FramebufferCalls;
class SoundEngine;

class AppHost {
public:
    virtual ~AppHost() = default;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual int GetMouseX() const = 0;
    virtual int GetMouseY() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsOsCursorVisible() const = 0;
    virtual SoundEngine* GetSoundEngine() const = 0;
    virtual void SetOrtho() = 0;
    virtual void SetPerspective() = 0;
    // Whether play is held because something is up over the game (a menu,
    // a help page): what plays stands still. Never, unless a game says so.
    virtual bool IsPlayHeld() const { return false; }
    // Whether the frame's pixels are still there when the next frame starts
    // (the back buffer survives a swap, or frames are drawn off screen), so
    // that a frame may draw only what changed.
    virtual bool KeepsFrame() const { return false; }
    // Where a picture that fills the frame may keep the frame as it drew it
    // (see FrameCopy); none unless the application keeps one.
    virtual FrameCopy* GetBackdropCopy() const { return nullptr; }
    // The context's calls of framebuffer objects and blits, which copies of
    // the frame are fastest with; none unless the window layer has them.
    virtual const FramebufferCalls* GetFramebufferCalls() const { return nullptr; }
    // What the engine's own effects and buttons share, owned by the
    // application: the sparkle trail and particle textures and the click
    // of a button (a sound engine buffer). None unless it has them.
    virtual const CTexture* GetTrailTexture() const { return nullptr; }
    virtual const CTexture* GetParticleTexture() const { return nullptr; }
    virtual unsigned GetClickSound() const { return 0; }
};
