#pragma once
// A textured rectangle: either a picture file of its own (loaded and owned by
// the widget) or a texture owned elsewhere, with the texture coordinates of
// its four corners (top-left, top-right, bottom-right, bottom-left).
#include "widgets/Nidget.h"

#include <GL/gl.h>

#include <memory>
#include <string>

class CTexture;
class FrameCopy;

class PictureNidget : public Nidget {
public:
    PictureNidget(float x, float y, float w, float h);
    ~PictureNidget() override;

    void SetImage(const char* path, const float u[4], const float v[4]);
    // The same, read only when first drawn: a screen's background is not
    // held, nor read at start, before its screen shows.
    void SetImageOnFirstDraw(const char* path, const float u[4], const float v[4]);
    // Lets its own picture go (a splash shown once); it is read again if the
    // picture is drawn again.
    void ReleaseImage();
    // Reads a picture set to be read when first drawn, now.
    void Preload() {
        if (!m_textureReady)
            LoadImage();
    }
    void SetTexture(CTexture* texture, const float u[4], const float v[4]);
    CTexture* GetTexture() const { return m_texture; }
    // The picture is the first thing drawn on the cleared (transparent
    // black) frame: blending it in would give every channel times its alpha,
    // which it then draws straight, without reading the frame back.
    void SetOverClearedFrame(bool over) { m_overClearedFrame = over; }

    void Draw(float dt) override;
    // A backdrop drawn from its copy draws the copy's pieces in one batch.
    bool DrawInPieces(const std::vector<FramePart>& pieces, float dt) override;
    bool GetLook(NidgetLook* look) const override;
    // A picture keeps its manager after it is unregistered.
    void Detach() override {}

protected:
    // Drawn as the first thing on the cleared frame, opaque, at full alpha.
    bool IsOpaqueOverCleared() const;
    // Drawn without blending: every pixel of its box is written over.
    bool Covers() const;
    // The texture spans the box square-on (neither turned nor skewed).
    bool IsSquareOn() const;
    FrameCopy* BackdropCopy() const;
    // The host's copy when it holds this picture as it would draw now.
    const FrameCopy* HeldCopy() const;
    // What the copy of this picture is kept under: its look.
    uint64_t CopyKey() const;
    void DrawTexture();
    void LoadImage();
    void DrawPicture();

    float m_u[4] = {0, 1, 1, 0};
    float m_v[4] = {0, 0, 1, 1};
    CTexture* m_texture = nullptr;
    std::unique_ptr<CTexture> m_ownTexture; // set when the picture loaded its own
    bool m_textureReady = false;
    bool m_overClearedFrame = false;
    std::string m_imageFile;
};
