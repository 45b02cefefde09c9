#pragma once
// A track with a draggable thumb holding a value from 0 to 1. A click on the
// track moves the thumb a tenth of the way per click; a drag follows the
// mouse. The parent hears of every change through OnValueChanged.
#include "widgets/Nidget.h"

class CTexture;

class SliderNidget : public Nidget {
public:
    SliderNidget(float x, float y, float w, float h, bool horizontal);

    void SetTrackImage(CTexture* texture, const float u[4], const float v[4]);
    void SetThumbImage(CTexture* texture, const float u[4], const float v[4]);
    void SetValue(float value);
    float GetValue() const { return m_value; }
    bool IsDragging() const { return m_dragging; }

    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;
    void Update(float dt) override;
    void Attach(ScreenManager* manager) override;
    void MouseDown(int button) override;
    void MouseUp(int button) override;
    bool IsFocusable() const override { return true; }
    // The arrows along the track move the thumb a tenth of the way.
    bool FocusKey(int key, bool shift) override;

private:
    struct Image {
        CTexture* texture = nullptr;
        float u[4] = {0, 1, 1, 0};
        float v[4] = {0, 0, 1, 1};
    };
    float ThumbLeft() const;
    float ThumbTop() const;
    void MoveToward(float mouseX, float mouseY, bool stepLimited);
    void Report();
    void DrawQuad(const Image& image, float x, float y, float w, float h) const;

    Image m_track, m_thumb;
    float m_travel;
    bool m_horizontal;
    float m_value = 0.5f;
    float m_reportedValue = 0.5f;
    float m_thumbWidth, m_thumbHeight;
    bool m_dragging = false;
    float m_dragStartX = 0, m_dragStartY = 0;
    float m_maxStep = 0.1f;
};
