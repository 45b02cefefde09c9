#pragma once
// The two high score tables (Relaxed and Arcade, ten entries each), shown in
// slowly changing colours with bursts of sparkles. A finished game whose
// score reaches a table enters it here and the player types a name; the row
// being named glows softly behind its texts until the name is in.
#include "SaveRecords.h"
#include "widgets/Nidget.h"

#include <memory>

class Button;
class PictureNidget;
class MenuHost;
class Overlay;
class TextEntryNidget;
class TextNidget;

class HighScoreMenu : public Nidget {
public:
    enum { TABLE_Relaxed = 0, TABLE_Arcade = 1 };

    HighScoreMenu();
    ~HighScoreMenu() override;
    const char* GetScreenName() const override {
        return m_editingRow >= 0 ? "high score entry" : "high scores";
    }

    void Create(MenuHost* app);
    void SelectTable(int table);
    // Remembers the entry and says whether it beats the current table's
    // last score.
    bool Qualifies(int score, int level);
    void ShowTable();
    // The window is closing: the entry being named keeps what was typed so far
    // ("Player" when nothing was), a qualifying score not yet in its table goes
    // in as "Player", and the tables are saved.
    void KeepPendingEntry();

    void Attach(ScreenManager* manager) override;
    void Detach() override;
    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;
    void Update(float dt) override;
    void OnClick(int button, Nidget* sender) override;

    ScoreTable& GetTable(int table) { return m_tables[table]; }
    int GetCurrentTable() const { return m_currentTable; }
    int GetEditingRow() const { return m_editingRow; }
    TextEntryNidget* GetNameField(int row) const { return m_names[row]; }
    TextNidget* GetScoreText(int row) const { return m_scores[row]; }
    TextNidget* GetTitle() const { return m_title; }
    Button* GetBack() const { return m_back; }
    Button* GetNext() const { return m_next; }
    // The glow behind the row being named: shown while its name is typed.
    bool IsRowGlowShown() const;
    const Overlay* GetRowGlow() const { return m_rowGlow.get(); }

private:
    void BeginEntry();
    // Puts the pending score into the current table; sets m_editingRow.
    void InsertPending();
    void CommitName();
    void Glow(float dt);
    void Burst();
    void DrawRowGlow();

    MenuHost* m_app = nullptr;
    std::unique_ptr<PictureNidget> m_background; // drawn behind the rows, not a child
    std::unique_ptr<Overlay> m_rowGlow;          // likewise, over the background
    TextEntryNidget* m_names[kTableEntries] = {};
    TextNidget* m_levels[kTableEntries] = {};
    TextNidget* m_scores[kTableEntries] = {};
    TextNidget* m_headers[3] = {};
    TextNidget* m_title = nullptr;
    Button* m_back = nullptr;
    Button* m_next = nullptr;
    ScoreTable m_tables[2];
    int m_currentTable = TABLE_Relaxed;
    int m_editingRow = -1;
    int m_pendingScore = 0, m_pendingLevel = 0;
    float m_colour[3] = {0, 0, 0};
    float m_target[3] = {1, 1, 1};
};
