#pragma once
// "Are you sure?" with Yes and No, over the whole window. The answer is
// stored and the parent is shown again, which reads it.
#include "widgets/Nidget.h"

class Button;
class Overlay;
class MenuHost;
class TextNidget;

class QuitMenu : public Nidget {
public:
    const char* GetScreenName() const override { return "quit question"; }
    QuitMenu();
    ~QuitMenu() override;
    // It draws nothing itself: its panel, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    void Create(MenuHost* app);
    void OnClick(int button, Nidget* sender) override;

    int GetAnswer() const { return m_answer; }
    void ClearAnswer() { m_answer = 0; }
    Button* GetYes() const { return m_yes; }
    Button* GetNo() const { return m_no; }

private:
    MenuHost* m_app = nullptr;
    float m_buttonWidth = 0.15f, m_buttonHeight = 0.13f, m_buttonGap = 0.02f;
    Overlay* m_panel = nullptr;
    TextNidget* m_question = nullptr;
    Button* m_yes = nullptr;
    Button* m_no = nullptr;
    unsigned char m_answer = 0;
};
