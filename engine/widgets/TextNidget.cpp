/*
 * Keeps a string's wrapped form and rectangle in step with its font, scale, alignment and anchor,
 * and prints it from them. Setters end in Measure, which wraps m_text into m_shown and then sizes
 * and places the box; drawing and GetLook only read the results. Without a font Measure returns at
 * once, leaving both as they were.
 */
#include "widgets/TextNidget.h"

#include "core/AppHost.h"

#include "media/NFont.h"

#include <typeinfo>

TextNidget::TextNidget(const std::string& text, NFont* font, float anchorX, float anchorY)
    : m_font(font), m_anchorX(anchorX), m_anchorY(anchorY) {
    SetColour(1, 1, 1, 1);
    // Measures straight away, so the font and anchor must already be set by the initialiser list.
    SetText(text);
}

void TextNidget::SetText(const std::string& text) {
    m_text = text;
    Measure();
}

void TextNidget::SetFont(NFont* font) {
    if (font == m_font)
        return;
    m_font = font;
    Measure();
}

void TextNidget::SetScale(float scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    Measure();
}

void TextNidget::SetAlignment(int horizontal, int vertical) {
    m_hAlign = horizontal;
    m_vAlign = vertical;
    Measure();
}

void TextNidget::SetWrapWidth(float width) {
    m_wrapWidth = width;
    Measure();
}

float TextNidget::LineWidth(const std::string& line) const {
    float w = 0, h = 0;
    // The text goes through "%s" so that a percent sign in it is not read as a format.
    MeasureText(m_font, &w, &h, "%s", line.c_str());
    return w * m_scale;
}

// Tests the line at each space, newline and the end of the text. If five characters fit, "aa bb
// cc" passes at 2 and 5, is too wide at 8, and so breaks at the space at 5. A single word wider
// than the limit stays whole.
void TextNidget::Wrap() {
    m_shown = m_text;
    if (m_wrapWidth <= 0.0f || m_font == nullptr)
        return;
    size_t lineStart = 0;
    size_t lastSpace = std::string::npos;
    for (size_t i = 0; i <= m_shown.size(); ++i) {
        if (i < m_shown.size() && m_shown[i] != ' ' && m_shown[i] != '\n')
            continue;
        if (LineWidth(m_shown.substr(lineStart, i - lineStart)) > m_wrapWidth &&
            lastSpace != std::string::npos) {
            m_shown[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
            // The loop's ++i brings this back to lineStart.
            i = lineStart - 1; // measure the rest of the line again
            continue;
        }
        if (i < m_shown.size() && m_shown[i] == '\n') {
            lineStart = i + 1;
            lastSpace = std::string::npos;
        } else {
            lastSpace = i;
        }
    }
}

void TextNidget::SetPosition(float x, float y) {
    m_anchorX = x;
    m_anchorY = y;
    Measure();
}

void TextNidget::Measure() {
    if (m_font == nullptr)
        return;
    Wrap();
    float w = 0, h = 0;
    MeasureText(m_font, &w, &h, "%s", m_shown.c_str());
    m_w = w * m_scale;
    m_h = h * m_scale;
    // With the anchor at 0.5 and a width of 0.2, the left edge is 0.5, 0.4 centred or 0.3
    // right-aligned.
    m_x = m_anchorX - (m_hAlign == ALIGN_Centre ? m_w / 2 : m_hAlign == ALIGN_Right ? m_w : 0);
    m_y = m_anchorY - (m_vAlign == ALIGN_Middle ? m_h / 2 : m_vAlign == ALIGN_Bottom ? m_h : 0);
    m_centreX = m_x + m_w / 2;
    m_centreY = m_y + m_h / 2;
    m_layoutValid = false;
}

void TextNidget::PrintText() {
    PrintText(nullptr);
}

// With pieces, only in them, cut to them in one batch; false when the text
// cannot be cut (and then nothing is drawn).
bool TextNidget::PrintText(const std::vector<FramePart>* pieces) {
    float w = 0, h = 0;
    MeasureText(m_font, &w, &h, "%s", m_shown.c_str());
    w *= m_scale;
    h *= m_scale;
    float dx = 0;
    if (m_hAlign == ALIGN_Centre) {
        m_font->SetCentred(true, m_centreX);
        dx = -w / 2;
    } else if (m_hAlign == ALIGN_Right) {
        dx = -w;
    }
    const float dy = m_vAlign == ALIGN_Middle ? -h / 2 : m_vAlign == ALIGN_Bottom ? -h : 0;
    glColor4f(m_r, m_g, m_b, m_a * m_alpha);
    bool drawn = true;
    if (pieces == nullptr)
        Print(m_font, m_anchorX + dx, m_anchorY + dy, m_scale, 0.0f, "%s", m_shown.c_str());
    else
        drawn = PrintInPieces(m_font, m_anchorX + dx, m_anchorY + dy, m_scale, m_shown,
                              GetHost()->GetHeight(), *pieces);
    // Centring is state of the font, not of this text, so it is cleared for whatever prints with
    // the font next.
    m_font->SetCentred(false);
    return drawn;
}

void TextNidget::Draw(float) {
    if (m_font != nullptr)
        PrintText();
}

bool TextNidget::DrawInPieces(const std::vector<FramePart>& pieces, float) {
    // A derived class may draw more than its text, as a caret, so only an exact TextNidget
    // accepts.
    if (typeid(*this) != typeid(TextNidget) || GetHost() == nullptr)
        return false;
    return m_font == nullptr || PrintText(&pieces);
}

bool TextNidget::GetLook(NidgetLook* look) const {
    if (typeid(*this) != typeid(TextNidget))
        return false;
    GetTextLook(look);
    return true;
}

void TextNidget::GetTextLook(NidgetLook* look) const {
    // Outlines and overhanging letters reach past the measured box.
    const float margin = 0.5f * m_h + 0.01f;
    // Text 0.04 high gets a margin of 0.03 on every side.
    look->box = {m_x - margin, m_y - margin, m_x + m_w + margin, m_y + m_h + margin};
    look->MixText(m_shown).Mix(m_font).Mix(m_scale).Mix(m_hAlign).Mix(m_vAlign);
    look->Mix(m_anchorX).Mix(m_anchorY).Mix(m_r).Mix(m_g).Mix(m_b).Mix(m_a).Mix(m_alpha);
}
