/*
 * Flips a flag when one of its two children is pressed and swaps the picture's texture to match.
 * The picture and label exist from Init on; until then the state and images are only stored. The
 * children draw themselves, so Draw and GetLook deal with the focus frame alone.
 */
#include "widgets/CheckboxNidget.h"

#include "widgets/FocusFrame.h"
#include "widgets/NidgetLook.h"
#include "widgets/PictureNidget.h"
#include "widgets/TextNidget.h"

#include <algorithm>

CheckboxNidget::CheckboxNidget(float x, float y, float w, float h, float labelGap,
                               const std::string& label)
    : Nidget(x, y, w, h), m_labelGap(labelGap), m_labelText(label) {}

CheckboxNidget::~CheckboxNidget() {}

void CheckboxNidget::SetImages(CTexture* checked, const float cu[4], const float cv[4],
                               CTexture* unchecked, const float uu[4], const float uv[4]) {
    m_checkedImage.texture = checked;
    std::copy(cu, cu + 4, m_checkedImage.u);
    std::copy(cv, cv + 4, m_checkedImage.v);
    m_uncheckedImage.texture = unchecked;
    std::copy(uu, uu + 4, m_uncheckedImage.u);
    std::copy(uv, uv + 4, m_uncheckedImage.v);
}

void CheckboxNidget::Init() {
    m_picture = new PictureNidget(m_x, m_y, m_w, m_h);
    // The gap is used both across and down: with x 0.1, w 0.05 and a gap of 0.01 the label starts
    // at 0.16, and 0.01 below the picture's top.
    m_label = new TextNidget(m_labelText, m_labelFont, m_x + m_w + m_labelGap, m_y + m_labelGap);
    AddOwnedChild(m_picture);
    AddOwnedChild(m_label);
    ShowState();
}

void CheckboxNidget::ShowState() {
    // Before Init there is no picture; Init calls this again, so an earlier SetChecked still
    // shows.
    if (m_picture == nullptr)
        return;
    const Image& image = m_checked ? m_checkedImage : m_uncheckedImage;
    m_picture->SetTexture(image.texture, image.u, image.v);
}

void CheckboxNidget::SetLabelScale(float scale) {
    if (m_label != nullptr)
        m_label->SetScale(scale);
}

void CheckboxNidget::SetChecked(bool checked) {
    m_checked = checked;
    ShowState();
}

void CheckboxNidget::Draw(float) {
    if (HasKeyFocus())
        FocusFrame::DrawAround(*this);
}

// Its picture and label are nidgets of their own: it draws only the focus.
bool CheckboxNidget::GetLook(NidgetLook* look) const {
    *look = NidgetLook{};
    if (HasKeyFocus())
        look->box = FocusFrame::Bounds(*this);
    // The box enters the key, so gaining or losing the focus changes the look.
    look->Mix(look->box);
    return true;
}

void CheckboxNidget::ChildMouseDown(int, Nidget* child) {
    if (child != m_picture && child != m_label)
        return;
    m_checked = !m_checked;
    ShowState();
}
