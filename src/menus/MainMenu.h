#pragma once
// The title screen: the mode choices, high scores, options and quit, with
// floating sparkles and the title music. A choice fades the menu out and the
// next screen in.
#include "widgets/Nidget.h"

#include <cstdint>
#include <vector>

class Button;
class PictureNidget;
class MenuHost;
class QuitMenu;

class MainMenu : public Nidget {
public:
    const char* GetScreenName() const override { return "title"; }
    static constexpr int kButtons = 6;
    // Sparkles flying at once (a third of them with reduced motion).
    static constexpr int kMaxSparkles = 10;
    enum {
        BUTTON_Relaxed,
        BUTTON_Arcade,
        BUTTON_Puzzle,
        BUTTON_HighScores,
        BUTTON_Options,
        BUTTON_Quit
    };

    MainMenu();
    ~MainMenu() override;

    void Create(MenuHost* app);
    // Reads the title track now, so that the first frame of the title does
    // not wait for it (the game does this behind its splash, with the
    // background's Preload); false when it cannot be read.
    bool ReadMusic();
    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;
    void Update(float dt) override;
    void Attach(ScreenManager* manager) override;
    void Detach() override;
    void OnShow() override;
    void OnClick(int button, Nidget* sender) override;
    void OnTweenDone(int tag) override;

    Button* GetButton(int i) const { return m_buttons[i]; }
    QuitMenu* GetQuitMenu() const { return m_quitMenu; }
    PictureNidget* GetBackground() const { return m_background; }
    bool HasMusicRead() const { return !m_music.empty(); }
    Nidget* GetSparkleHolder() const { return m_sparkleHolder; }
    int GetSparkleCount() const { return m_sparkleCount; }
    bool IsLeaving() const { return m_leaving; }

private:
    static void SparkleGone(void* menu);
    void AddSparkle();
    void KeepMusicPlaying();
    Nidget* NextScreen() const;
    void EnterNext();

    MenuHost* m_app = nullptr;
    float m_buttonWidth = 0.4f, m_buttonHeight = 0.1f, m_buttonGap = 0.02f;
    PictureNidget* m_background = nullptr;
    Button* m_buttons[kButtons] = {};
    Nidget* m_sparkleHolder = nullptr;
    QuitMenu* m_quitMenu = nullptr;
    Button* m_clicked = nullptr;
    Nidget* m_next = nullptr; // the screen being faded in
    std::vector<uint8_t> m_music;
    int m_sparkleCount = 0;
    bool m_leaving = false;
    bool m_busy = false;
};
