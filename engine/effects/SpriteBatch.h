#pragma once
// Quads of one texture drawn one after another, gathered and sent as one
// vertex-array draw. Hundreds of particles a frame, each its own draw with
// its texture bound and its colour set, cost a software rasteriser more in
// set-up than in pixels. The quads are drawn in the order they were added,
// with the blending and texture mode in force, so the frame is the same as
// had each been drawn alone.
#include <cstddef>
#include <vector>

class CTexture;

class SpriteBatch {
public:
    SpriteBatch() = default;
    // With room for this many quads, so that gathering them allocates once.
    explicit SpriteBatch(size_t quads);
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;
    ~SpriteBatch() = default;

    // A quad in one colour, textured (none: plain): its four corners and
    // their texture coordinates in drawing order. A quad of another texture
    // first draws what was gathered.
    void Add(const CTexture* texture, const float (&colour)[4], const float (&corners)[4][2],
             const float (&texCoords)[4][2]);
    // Draws what was gathered and empties the batch. The texture's use, the
    // binding and the current colour are left as the last quad drawn alone
    // would leave them.
    void Flush();
    bool IsEmpty() const { return m_positions.empty(); }

private:
    const CTexture* m_texture = nullptr;
    std::vector<float> m_positions, m_texCoords, m_colours;
};
