#pragma once
// A picture that toggles between a checked and an unchecked image when it or
// its text label is pressed. The parent sees the same press through its own
// ChildMouseDown and reads the state there.
#include "widgets/Nidget.h"

#include <string>

class CTexture;
class NFont;
class PictureNidget;
class TextNidget;

class CheckboxNidget : public Nidget {
public:
    CheckboxNidget(float x, float y, float w, float h, float labelGap, const std::string& label);
    ~CheckboxNidget() override;

    // Both before Init.
    void SetFont(NFont* font) { m_labelFont = font; }
    // The caption's size (after Init).
    void SetLabelScale(float scale);
    void SetImages(CTexture* checked, const float cu[4], const float cv[4], CTexture* unchecked,
                   const float uu[4], const float uv[4]);

    void Init() override;
    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }
    void ChildMouseDown(int button, Nidget* child) override;
    bool IsFocusable() const override { return true; }
    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;

private:
    struct Image {
        CTexture* texture = nullptr;
        float u[4] = {0, 1, 1, 0};
        float v[4] = {0, 0, 1, 1};
    };
    void ShowState();

    PictureNidget* m_picture = nullptr;
    TextNidget* m_label = nullptr;
    float m_labelGap;
    std::string m_labelText;
    NFont* m_labelFont = nullptr;
    Image m_checkedImage, m_uncheckedImage;
    bool m_checked = false;
};
