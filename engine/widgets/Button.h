#pragma once
// A textured, labelled push button. It glows and swells under the mouse,
// reports clicks to its parent (with the shared click sound), can start a
// screen transition by itself and can answer a keyboard shortcut. Presses on
// its label count as presses on the button.
#include "widgets/Nidget.h"

#include <AL/al.h>
#include <string>

class CTexture;
class NFont;
class SoundEngine;
class TextNidget;

class Button : public Nidget {
public:
    static constexpr int kMaxFrames = 10;

    Button(float x, float y, float w, float h);
    ~Button() override;

    void SetText(const char* text, NFont* font, float r, float g, float b, float a);
    void SetTexture(CTexture* texture, const float u[4], const float v[4]);
    void AddFrame(CTexture* texture, const float u[4], const float v[4]);
    void SetFrame(int index);
    void SetTransition(Nidget* incoming, Nidget* outgoing, float speed, int param, int kind,
                       int flags);
    void SetShortcut(int key) { m_shortcutKey = key; }
    void SetLabelScale(float scale);
    void SetMouseButtonFilter(int button) { m_buttonFilter = button; }
    void SetKeepSquare(bool keep) { m_keepSquare = keep; }
    void SetDrawPlainBox(bool draw) { m_drawPlainBox = draw; }
    // Sizes under the mouse and while pressed (1 = as laid out).
    void SetScales(float hover, float pressed) {
        m_hoverScale = hover;
        m_pressedScale = pressed;
    }
    void SetIdleColour(const float rgba[4]);
    void SetPressedColour(const float rgba[4]);
    bool IsHovered() const;
    bool IsPressed() const { return m_pressed; }
    float GetCurrentScale() const { return m_currentScale; }
    int GetCurrentFrame() const { return m_currentFrame; }
    TextNidget* GetLabel() const { return m_label; }

    void Draw(float dt) override;
    bool DrawInPieces(const std::vector<FramePart>& pieces, float dt) override;
    bool GetLook(NidgetLook* look) const override;
    void Attach(ScreenManager* manager) override;
    void OnShow() override;
    void MouseDown(int button) override;
    void MouseUp(int button) override;
    bool KeyUp(int key) override;
    bool IsFocusable() const override { return true; }
    void CancelPress() override;
    void ChildPressCancelled(Nidget* child) override;
    void ChildMouseDown(int button, Nidget* child) override;
    void ChildMouseUp(int button, Nidget* child) override;
    // Moves where the button is drawn and its label; the laid-out rectangle
    // stays as constructed.
    void SetPosition(float x, float y) override;

private:
    void PlayClick() const;
    struct Image {
        CTexture* texture = nullptr;
        float u[4] = {0, 1, 1, 0};
        float v[4] = {0, 0, 1, 1};
    };

    void ResetLook();
    void StepLook(float dt);
    const float* TargetColour() const;
    float TargetScale() const;
    bool IsEasing() const;
    void Click();
    void DrawImage(const Image& image) const;
    void PushTransform() const;
    // The pictures drawn this frame, each with its texture (null for the
    // plain box); as many as are drawn.
    int DrawnImages(const Image* images[2]) const;
    static void BindImage(const Image& image);
    bool Accepts(int button) const { return m_buttonFilter == -1 || m_buttonFilter == button; }

    float m_hoverColour[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    float m_pressedColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float m_idleColour[4] = {0.6f, 0.6f, 0.6f, 1.0f};
    NFont* m_labelFont = nullptr;
    float m_idleColourSpeed = 1.2f, m_pressedColourSpeed = 2.5f;
    bool m_drawPlainBox = true;
    float m_hoverScale = 1.2f, m_pressedScale = 1.1f;
    float m_idleScaleSpeed = 2.5f, m_pressedScaleSpeed = 4.5f;
    float m_currentScale = 1.0f;
    mutable unsigned m_easingFrames = 0; // makes each easing frame's look new
    Image m_image;
    float m_labelBaseScale = 1.0f;
    std::string m_labelText;
    TextNidget* m_label = nullptr;
    int m_buttonFilter = 0;
    bool m_pressed = false;
    Nidget* m_transitionIncoming = nullptr;
    Nidget* m_transitionOutgoing = nullptr;
    float m_transitionSpeed = 720.0f;
    int m_transitionParam = 0, m_transitionKind = 0, m_transitionFlags = 0;
    bool m_keepSquare = false;
    Image m_frames[kMaxFrames];
    int m_frameCount = 0;
    int m_currentFrame = -1;
    int m_shortcutKey = -1;
};
