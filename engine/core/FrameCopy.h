#pragma once
// A copy of the frame as it stood right after a full-frame backdrop was
// drawn, kept while the backdrop looks the same. Drawing the copy texel for
// pixel gives the same pixels as drawing the backdrop again, at a fraction
// of a software rasteriser's cost when the backdrop is a picture scaled and
// filtered to the frame.
#include "core/CopyTexture.h"
#include "platform/FramePart.h"

#include <cstdint>
#include <vector>

class FramebufferCalls;

class FrameCopy {
public:
    FrameCopy() = default;
    FrameCopy(const FrameCopy&) = delete;
    FrameCopy& operator=(const FrameCopy&) = delete;
    ~FrameCopy() = default;

    // Whether the copy holds what the backdrop with this key drew on a frame
    // of this size.
    bool Holds(uint64_t key, int width, int height) const {
        return m_held && m_key == key && m_width == width && m_height == height;
    }
    // Copies the frame's width x height pixels (from the read buffer) as what
    // the backdrop with this key drew; blitted with the calls, if any.
    void Take(uint64_t key, int width, int height, const FramebufferCalls* calls);
    // Draws the copy over the frame (window units 0..1 on the viewport),
    // texel for pixel, without blending.
    void Draw() const;
    // The same only over these pieces of the frame, in one batch.
    void DrawPieces(const std::vector<FramePart>& pieces) const;
    // The next backdrop is drawn anew (the texture goes with the context).
    void Forget() { m_held = false; }
    // The unit square (0..1 both ways, y down) showing a copied frame from
    // the bound texture, which holds it in its first u x v, bottom row first.
    static void DrawQuad(float u, float v);

private:
    CopyTexture m_texture;
    int m_width = 0, m_height = 0;
    uint64_t m_key = 0;
    bool m_held = false;
};
