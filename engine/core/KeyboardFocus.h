#pragma once
// Playing without a mouse: a focus that the arrow keys and Tab move over
// whatever the mouse could press on screen now (buttons, check boxes,
// sliders, the wheel), and Return or Space to press it. The focused nidget
// shows it in its own way (a button as if the mouse were over it) and may
// take the arrow keys itself (a slider, the wheel). The focus shows from the
// first key and hides again when the mouse moves.
#include <vector>

class Nidget;
class ScreenManager;

class KeyboardFocus {
public:
    explicit KeyboardFocus(ScreenManager& manager) : m_manager(manager) {}

    // A key pressed; true when it moved, used or pressed the focus.
    bool KeyDown(int key, bool shift);
    // Once a frame: the mouse is at (mx, my) pixels. Moving it hides the
    // focus; a focus that can no longer be reached moves to the first one
    // that can.
    void Refresh(float mx, float my);
    // The focused nidget while the focus shows, else null.
    Nidget* GetShown() const { return m_marked; }
    // The nidget leaves the screen.
    void Forget(Nidget* n);
    // Every nidget the focus can go to now, in reading order (top to
    // bottom, then left to right).
    std::vector<Nidget*> Candidates() const;

private:
    bool Navigate(int key, bool shift);
    void Follow(float mx, float my);
    Nidget* NextInOrder(const std::vector<Nidget*>& candidates, int step) const;
    Nidget* NextInDirection(const std::vector<Nidget*>& candidates, int dx, int dy) const;
    void Activate(Nidget* n);
    // Tells the nidget the focus shows on, and the one it left.
    void Mark();

    ScreenManager& m_manager;
    Nidget* m_focus = nullptr;
    bool m_shown = false;
    bool m_picked = false; // chosen by the focus itself, not moved by the player
    Nidget* m_marked = nullptr;
    float m_mouseX = -1.0f, m_mouseY = -1.0f;
};
