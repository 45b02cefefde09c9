/*
 * Turns key presses into edits of one line of text and draws a blinking caret at the insertion
 * point. KeyDown works on m_caret, the index of the character the caret stands before, and hands
 * changed text to SetText, which measures the nidget again. CaretBox turns that index into a
 * rectangle, which DrawCaret paints and GetLook reports. BeginEditing clears the finished and
 * hidden flags and EndEditing sets them; Enter sets the same two but leaves the caret index alone.
 */
#include "widgets/TextEntryNidget.h"

#include "media/CTexture.h"
#include "media/NFont.h"
#include "platform/WindowMessages.h"
#include "widgets/NidgetLook.h"

#include <algorithm>
#include <typeinfo>

TextEntryNidget::TextEntryNidget(const std::string& text, NFont* font, float anchorX, float anchorY)
    : TextNidget(text, font, anchorX, anchorY), m_caret(static_cast<int>(text.size())) {}

void TextEntryNidget::SetCaretImage(CTexture* texture, const float u[4], const float v[4]) {
    m_caretTexture = texture;
    std::copy(u, u + 4, m_caretU);
    std::copy(v, v + 4, m_caretV);
}

void TextEntryNidget::BeginEditing() {
    m_finished = false;
    m_caretHidden = false;
    m_caret = static_cast<int>(m_text.size());
}

void TextEntryNidget::EndEditing() {
    m_finished = true;
    m_caretHidden = true;
    m_caret = 0;
}

// Empties the preset text when it is still selected; true when it did.
bool TextEntryNidget::ReplacePreset() {
    if (!m_replaceOnNextKey)
        return false;
    SetText("");
    m_caret = 0;
    m_replaceOnNextKey = false;
    return true;
}

void TextEntryNidget::Insert(int key) {
    ReplacePreset();
    // This test follows ReplacePreset, so a preset that already fills the field can still be typed
    // over. The limit starts at 0, which admits no character until SetMaxLength raises it.
    if (static_cast<int>(m_text.size()) >= m_maxLength)
        return;
    // SetText is public and does not move the caret, so the index is brought back into range
    // before it becomes an iterator offset.
    m_caret = std::clamp(m_caret, 0, static_cast<int>(m_text.size()));
    std::string text = m_text;
    text.insert(text.begin() + m_caret, static_cast<char>(key));
    SetText(text);
    ++m_caret;
}

void TextEntryNidget::KeyDown(int key) {
    const bool printable =
        key == VK_SPACE || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'z');
    if (key == VK_BACK) {
        // With "ABC" and the caret at 3, Backspace erases index 2 and leaves "AB" with the caret
        // at 2. When the preset is still selected, ReplacePreset empties the whole text and
        // returns true, so the single erase is skipped.
        if (m_caret > 0 && !ReplacePreset()) {
            std::string text = m_text;
            text.erase(static_cast<size_t>(m_caret - 1), 1);
            SetText(text);
            --m_caret;
        }
    } else if (key == VK_LEFT) {
        if (m_caret > 0 && !ReplacePreset())
            --m_caret;
    } else if (key == VK_RIGHT) {
        if (m_caret < static_cast<int>(m_text.size()))
            ++m_caret;
    } else if (key == VK_RETURN) {
        m_finished = true;
        m_caretHidden = true;
    } else if (printable) {
        Insert(key);
    }
}

void TextEntryNidget::Draw(float dt) {
    TextNidget::Draw(dt);
    m_blinkTimer += dt;
    // Subtracting a period instead of zeroing the timer keeps the excess: with 0.5 on and 0.5 off,
    // 1.02 becomes 0.02.
    if (m_blinkTimer > m_blinkOn + m_blinkOff)
        m_blinkTimer -= m_blinkOn + m_blinkOff;
    if (m_font && !m_caretHidden && m_blinkTimer < m_blinkOn)
        DrawCaret();
}

// While the caret shows, its blinking changes the look every frame that
// time passes.
bool TextEntryNidget::GetLook(NidgetLook* look) const {
    // A derived class that inherits this method gets false, because its own drawing is not
    // described here.
    if (typeid(*this) != typeid(TextEntryNidget))
        return false;
    GetTextLook(look);
    look->Mix(m_caretHidden);
    if (m_font == nullptr || m_caretHidden)
        return true;
    float left, top, width, height;
    CaretBox(&left, &top, &width, &height);
    look->box.Include({left, top, left + width, top + height});
    look->Mix(m_blinkTimer).Mix(m_caret).Mix(m_caretTexture).Mix(m_caretU).Mix(m_caretV);
    return true;
}

// Needs a font, which both callers test first, and a caret no greater than the text's length,
// since substr throws beyond it.
void TextEntryNidget::CaretBox(float* left, float* top, float* width, float* height) const {
    float pw = 0, ph = 0;
    const std::string before = m_text.substr(0, static_cast<size_t>(m_caret));
    MeasureText(m_font, &pw, &ph, "%s", before.c_str());
    *left = m_x + pw * m_scale;
    *top = m_y;
    *width = 0.01f;
    *height = ph * m_scale;
}

void TextEntryNidget::DrawCaret() {
    float left, top, width, ph;
    CaretBox(&left, &top, &width, &ph);
    if (m_caretTexture) {
        glEnable(GL_TEXTURE_2D);
        m_caretTexture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glColor4f(1, 0, 0, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(m_caretU[0], m_caretV[0]);
    glVertex2f(left, top);
    glTexCoord2f(m_caretU[1], m_caretV[1]);
    glVertex2f(left + width, top);
    glTexCoord2f(m_caretU[2], m_caretV[2]);
    glVertex2f(left + width, top + ph);
    glTexCoord2f(m_caretU[3], m_caretV[3]);
    glVertex2f(left, top + ph);
    glEnd();
}
