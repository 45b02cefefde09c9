#pragma once
// The help pages over the game screen: a panel with a title, a text and a
// live demonstration (a special block, the magic essence, the controls, the
// puzzle moves or the progress ring), shown alone the first time a special
// block appears or as a sequence at the start of a mode.
#include "widgets/Nidget.h"

#include <functional>

class Button;
class CheckboxNidget;
class HelpScreenBasic;
class HelpScreenPuzzle;
class Overlay;
class ProgressRing;
class GameResources;
class SpecialBlockHelpWheel;
class TextNidget;

class HelpScreenSpecialBlocks : public Nidget {
public:
    const char* GetScreenName() const override { return "help: special blocks"; }
    HelpScreenSpecialBlocks();
    ~HelpScreenSpecialBlocks() override;

    // Built once with the game's resources; seenChanged is told when a page
    // or a sequence is marked seen (the options file keeps them).
    void Create(GameResources* app, std::function<void()> seenChanged);
    void ShowSpecialBlockHelp(int type, bool onlyIfNotSeen, ScreenManager* manager);
    void ShowHelpSequence(int sequence, bool onlyIfNotSeen, ScreenManager* manager);

    void Attach(ScreenManager* manager) override;
    void Detach() override;
    void Update(float dt) override;
    // It draws nothing itself: its panel, texts and demonstrations do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }
    void OnClick(int button, Nidget* sender) override;
    // Lays the current page out again (a text size changed).
    void ShowPage();

    int GetPage() const { return m_page; }
    TextNidget* GetTitle() const { return m_title; }
    TextNidget* GetBody() const { return m_body; }
    Button* GetOk() const { return m_ok; }
    Button* GetNext() const { return m_next; }
    Button* GetBack() const { return m_back; }
    Button* GetSkip() const { return m_skip; }
    CheckboxNidget* GetHideThisHelp() const { return m_hide; }
    ProgressRing* GetRing() const { return m_ring; }
    SpecialBlockHelpWheel* GetHelpWheel() const { return m_helpWheel; }
    HelpScreenBasic* GetBasicHelp() const { return m_basic; }
    HelpScreenPuzzle* GetPuzzleHelp() const { return m_puzzle; }

private:
    void FitLargeText();
    void ShowButtons();
    void RunNormalGoal(float dt);
    void RunArcadeGoal();
    Button* MakeButton(float x, const char* label);

    GameResources* m_app = nullptr;
    std::function<void()> m_seenChanged;
    int m_page = 0;
    float m_buttonWidth = 0.1f, m_buttonHeight = 0.075f;
    bool m_inSequence = false;
    int m_sequenceNum = 0;
    int m_sequenceIndex = 0;
    int m_sequenceLength = 0;
    bool m_automatic = false;
    float m_timer = 0.0f;
    Overlay* m_panel = nullptr;
    SpecialBlockHelpWheel* m_helpWheel = nullptr;
    Button* m_magicButton = nullptr;
    TextNidget* m_title = nullptr;
    TextNidget* m_body = nullptr;
    HelpScreenBasic* m_basic = nullptr;
    HelpScreenPuzzle* m_puzzle = nullptr;
    ProgressRing* m_ring = nullptr;
    CheckboxNidget* m_hide = nullptr;
    Button* m_ok = nullptr;
    Button* m_next = nullptr;
    Button* m_back = nullptr;
    Button* m_skip = nullptr;
};
