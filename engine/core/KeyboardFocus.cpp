/*
 * Moves a keyboard focus among the nidgets that can be reached and tells the one showing it. A key
 * goes through Navigate, and the mouse position through Follow; both only change m_focus and
 * m_shown, and Mark then passes the outcome to the nidgets. The list of candidates is built afresh
 * each time it is needed, so a stored focus is checked against it before it is used. A nidget must
 * be given to Forget before it is destroyed, since raw pointers to it are held here.
 */
#include "core/KeyboardFocus.h"

#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"
#include "widgets/Nidget.h"

#include <algorithm>
#include <cmath>

namespace {

void CentreOf(const Nidget* n, float* x, float* y) {
    float l, t, r, b;
    n->GetPixelBox(&l, &t, &r, &b);
    *x = (l + r) / 2;
    *y = (t + b) / 2;
}

// Reading order: rows a few pixels apart count as one row.
bool ReadsBefore(const Nidget* a, const Nidget* b) {
    float al, at, ar, ab, bl, bt, br, bb;
    a->GetPixelBox(&al, &at, &ar, &ab);
    b->GetPixelBox(&bl, &bt, &br, &bb);
    // Tops are rounded to bands of 8 pixels: 13 and 19 both give row 2, while 21 gives row 3.
    // Comparing whole bands, not the gap between two tops, keeps the order consistent across three
    // or more nidgets, which the sort requires.
    const long rowA = std::lround(at / 8.0f), rowB = std::lround(bt / 8.0f);
    return rowA != rowB ? rowA < rowB : al < bl;
}

bool Holds(const std::vector<Nidget*>& candidates, const Nidget* n) {
    return std::find(candidates.begin(), candidates.end(), n) != candidates.end();
}

} // namespace

std::vector<Nidget*> KeyboardFocus::Candidates() const {
    std::vector<Nidget*> found;
    for (Nidget* n : m_manager.GetRegistered())
        if (!n->IsHidden() && !n->IsDisabled() && n->IsFocusable() && m_manager.CanReach(n))
            found.push_back(n);
    std::stable_sort(found.begin(), found.end(), ReadsBefore);
    return found;
}

bool KeyboardFocus::KeyDown(int key, bool shift) {
    const bool used = Navigate(key, shift);
    Mark();
    return used;
}

bool KeyboardFocus::Navigate(int key, bool shift) {
    const bool navigation = key == VK_TAB || key == VK_LEFT || key == VK_RIGHT || key == VK_UP ||
                            key == VK_DOWN || key == VK_RETURN || key == VK_SPACE;
    if (!navigation)
        return false;
    const std::vector<Nidget*> candidates = Candidates();
    // Holds compares pointers only, so a focus that has gone out of reach is dropped without being
    // called.
    if (!Holds(candidates, m_focus))
        m_focus = nullptr;
    if (m_focus == nullptr || !m_shown) {
        // The first key shows where the focus is; it does not move it yet.
        if (m_focus == nullptr) {
            m_focus = candidates.empty() ? nullptr : candidates.front();
            m_picked = true;
        }
        m_shown = m_focus != nullptr;
        return m_shown;
    }
    // The focused nidget is offered the key first, Tab and Return included; if it takes the key,
    // the focus stays where it is.
    if (m_focus->FocusKey(key, shift))
        return true;
    Nidget* next = nullptr;
    switch (key) {
    case VK_TAB:
        next = NextInOrder(candidates, shift ? -1 : 1);
        break;
    case VK_LEFT:
        next = NextInDirection(candidates, -1, 0);
        break;
    case VK_RIGHT:
        next = NextInDirection(candidates, 1, 0);
        break;
    case VK_UP:
        next = NextInDirection(candidates, 0, -1);
        break;
    case VK_DOWN:
        next = NextInDirection(candidates, 0, 1);
        break;
    // Only Return and Space get here, as other keys were turned away at the top.
    default:
        Activate(m_focus);
        return true;
    }
    if (next != nullptr) {
        m_focus = next;
        m_picked = false;
    }
    // The key counts as used even when there was no nidget to move to.
    return true;
}

Nidget* KeyboardFocus::NextInOrder(const std::vector<Nidget*>& candidates, int step) const {
    const auto at = std::find(candidates.begin(), candidates.end(), m_focus);
    if (at == candidates.end())
        return candidates.empty() ? nullptr : candidates.front();
    const long count = static_cast<long>(candidates.size());
    // Adding count keeps the sum from going negative: with 5 candidates, a step of -1 from index 0
    // gives (0 - 1 + 5) % 5 = 4, the last one.
    const long index = ((at - candidates.begin()) + step + count) % count;
    return candidates[static_cast<size_t>(index)];
}

// The nearest candidate that way whose centre lies past the focus's edge,
// counting sideways distance double.
Nidget* KeyboardFocus::NextInDirection(const std::vector<Nidget*>& candidates, int dx,
                                       int dy) const {
    float fx, fy, l, t, r, b;
    CentreOf(m_focus, &fx, &fy);
    m_focus->GetPixelBox(&l, &t, &r, &b);
    // Half the focus's size along the direction of travel, to compare with distances from its
    // centre.
    const float edge = dx != 0 ? (r - l) / 2 : (b - t) / 2;
    Nidget* best = nullptr;
    float bestScore = 0.0f;
    for (Nidget* n : candidates) {
        float x, y;
        CentreOf(n, &x, &y);
        const float ahead = (x - fx) * static_cast<float>(dx) + (y - fy) * static_cast<float>(dy);
        const float aside =
            std::fabs((x - fx) * static_cast<float>(dy) - (y - fy) * static_cast<float>(dx));
        if (n == m_focus || ahead <= edge)
            continue;
        // Lower is better. With the focus centred at 100,100 and the right arrow pressed, a nidget
        // at 160,100 scores 60 and one at 130,120 scores 30 + 2 * 20 = 70, so the one straight
        // ahead wins though it is farther along.
        const float score = ahead + 2.0f * aside;
        if (best == nullptr || score < bestScore) {
            best = n;
            bestScore = score;
        }
    }
    return best;
}

// Pressed as the mouse would press it: on whatever is on top at its centre
// (a button's label, a check box's picture), then released there.
void KeyboardFocus::Activate(Nidget* n) {
    float x, y;
    CentreOf(n, &x, &y);
    if (Nidget* target = m_manager.NidgetAt(x, y))
        m_manager.PressAndRelease(target);
}

void KeyboardFocus::Refresh(float mx, float my) {
    Follow(mx, my);
    Mark();
}

void KeyboardFocus::Follow(float mx, float my) {
    if (mx != m_mouseX || my != m_mouseY) {
        // The stored position starts at -1, so the first one reported is only recorded and does
        // not hide a focus that a key has already shown.
        const bool first = m_mouseX < 0.0f;
        m_mouseX = mx;
        m_mouseY = my;
        if (!first)
            m_shown = false;
    }
    if (!m_shown)
        return;
    // A focus the player did not move follows the first place on screen (the
    // wheel, once it can be played).
    const std::vector<Nidget*> candidates = Candidates();
    // Once the player has moved the focus, m_picked is false and it stays put for as long as it
    // can be reached.
    if (m_picked || !Holds(candidates, m_focus)) {
        m_focus = candidates.empty() ? nullptr : candidates.front();
        m_picked = true;
    }
}

void KeyboardFocus::Mark() {
    Nidget* const shown = m_shown ? m_focus : nullptr;
    // Nidgets are told only on a change, the old one before the new, so no two are marked at once.
    if (shown == m_marked)
        return;
    if (m_marked != nullptr)
        m_marked->SetKeyFocus(false);
    m_marked = shown;
    if (m_marked != nullptr)
        m_marked->SetKeyFocus(true);
}

// The nidget must still be alive, as it may be called here. m_shown is left alone, so a focus that
// was showing passes to the first candidate at the next Refresh.
void KeyboardFocus::Forget(Nidget* n) {
    if (m_focus == n)
        m_focus = nullptr;
    if (m_marked == n) {
        n->SetKeyFocus(false);
        m_marked = nullptr;
    }
}
