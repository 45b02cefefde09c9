#pragma once
// A line or block of text anchored at a point. Its rectangle follows the
// measured text: alignment says whether the anchor is the left, centre or
// right (top, middle or bottom) of it.
#include "widgets/Nidget.h"

#include <string>

class NFont;

class TextNidget : public Nidget {
public:
    enum { ALIGN_Left = 0, ALIGN_Centre = 1, ALIGN_Right = 2 };
    enum { ALIGN_Top = 0, ALIGN_Middle = 1, ALIGN_Bottom = 2 };

    TextNidget(const std::string& text, NFont* font, float anchorX, float anchorY);

    void SetText(const std::string& text);
    std::string GetText() const { return m_text; }
    void SetFont(NFont* font);
    void SetScale(float scale);
    void SetAlignment(int horizontal, int vertical);
    // Lines wider than width (window units, as shown) break at their last
    // space that fits; 0 (the default) never breaks. GetText keeps the text
    // as it was given.
    void SetWrapWidth(float width);
    std::string GetShownText() const { return m_shown; }
    NFont* GetFont() const { return m_font; }
    float GetScale() const { return m_scale; }
    float GetAnchorX() const { return m_anchorX; }
    float GetAnchorY() const { return m_anchorY; }

    // Moves the anchor (tweens and owners move text through it).
    void SetPosition(float x, float y) override;
    void Draw(float dt) override;
    bool DrawInPieces(const std::vector<FramePart>& pieces, float dt) override;
    bool GetLook(NidgetLook* look) const override;

protected:
    // The look of the text alone, for this nidget and those drawn from it.
    void GetTextLook(NidgetLook* look) const;
    void Measure();
    void Wrap();
    float LineWidth(const std::string& line) const;
    void PrintText();
    bool PrintText(const std::vector<FramePart>* pieces);

    NFont* m_font;
    float m_scale = 1.0f;
    int m_hAlign = ALIGN_Left;
    int m_vAlign = ALIGN_Top;
    std::string m_text;
    std::string m_shown; // the text with the line breaks wrapping added
    float m_wrapWidth = 0.0f;
    float m_anchorX, m_anchorY;
};
