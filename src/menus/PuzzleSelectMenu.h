#pragma once
// Puzzle Mode's selection screen: 25 numbered buttons; hovering one shows a
// preview of the puzzle (or a lock), its rating and the moves it needs; a
// click grows the preview into the playing wheel and enters the game.
#include "widgets/Nidget.h"

#include <list>

class BWheelPuzzle;
class Button;
class PictureNidget;
class PopUp;
class MenuHost;
class TextNidget;

class PuzzleSelectMenu : public Nidget {
public:
    const char* GetScreenName() const override { return "puzzle menu"; }
    static constexpr int kPuzzles = 25;

    PuzzleSelectMenu();
    ~PuzzleSelectMenu() override;

    // Builds (or rebuilds) the screen's content.
    void Create(MenuHost* app);
    void RefreshButtons();
    void ReturnFromPuzzle();

    void Attach(ScreenManager* manager) override;
    void Update(float dt) override;
    // It draws nothing itself: its pictures, texts and buttons do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }
    void OnClick(int button, Nidget* sender) override;
    void OnTweenDone(int tag) override;

    PopUp* GetPopUp() const { return m_popUp; }
    Button* GetPuzzleButton(int i) const { return m_buttons[i]; }
    BWheelPuzzle* GetPreview() const { return m_preview; }
    TextNidget* GetInfo() const { return m_info; }
    PictureNidget* GetLock() const { return m_lock; }
    int GetHovered() const { return m_hovered; }
    bool IsBusy() const { return m_busy; }
    void ClearBusy() { m_busy = false; }

private:
    int HoveredPuzzle() const;
    void PreviewOpen(int i);
    void PreviewLocked(int i);
    void HidePreview();
    void StartChosenPuzzle();
    std::list<Nidget*> MenuParts() const;

    MenuHost* m_app = nullptr;
    PictureNidget* m_background = nullptr;
    PictureNidget* m_lock = nullptr;
    PictureNidget* m_solved = nullptr;
    TextNidget* m_info = nullptr;
    BWheelPuzzle* m_preview = nullptr;
    Button* m_back = nullptr;
    Button* m_buttons[kPuzzles] = {};
    PopUp* m_popUp = nullptr;
    int m_hovered = -1;
    std::list<Nidget*> m_fadeList;
    bool m_fadeRunning = false;
    bool m_hoverFrozen = false;
    bool m_busy = false;
    int m_chosen = 0;
    float m_previewRect[6] = {0.7f, 0.1f, 0.05f, 0.1f, 0.2f, 0.8f};
};
