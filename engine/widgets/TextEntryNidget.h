#pragma once
// A one-line text field with a blinking caret (the high score name). It edits
// only while it is the screen manager's focus; Enter marks it finished, which
// its owner polls.
#include "widgets/TextNidget.h"

class CTexture;

class TextEntryNidget : public TextNidget {
public:
    TextEntryNidget(const std::string& text, NFont* font, float anchorX, float anchorY);

    void SetMaxLength(int length) { m_maxLength = length; }
    void SetCaretImage(CTexture* texture, const float u[4], const float v[4]);
    // The preset text counts as selected: the next editing key replaces it.
    void SetReplaceOnNextKey(bool replace) { m_replaceOnNextKey = replace; }
    // Whether the preset text still stands untouched.
    bool WillReplaceOnNextKey() const { return m_replaceOnNextKey; }
    void BeginEditing();
    void EndEditing();
    bool IsFinished() const { return m_finished; }
    int GetCaret() const { return m_caret; }
    bool IsCaretHidden() const { return m_caretHidden; }

    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;
    void KeyDown(int key) override;

private:
    bool ReplacePreset();
    void Insert(int key);
    void DrawCaret();
    // The caret's box in window units: left, top, width and height.
    void CaretBox(float* left, float* top, float* width, float* height) const;

    bool m_replaceOnNextKey = false;
    bool m_finished = true;
    int m_caret;
    bool m_caretHidden = true;
    float m_blinkTimer = 0.0f;
    float m_blinkOn = 0.5f, m_blinkOff = 0.5f;
    CTexture* m_caretTexture = nullptr;
    // Corners top-left, top-right, bottom-right, bottom-left.
    float m_caretU[4] = {1, 0, 0, 1};
    float m_caretV[4] = {1, 1, 0, 0};
    int m_maxLength = 0;
};
