#pragma once
// The game controllers plugged in, played as a keyboard: each button and the
// left stick's directions press the keys the game already knows (arrows,
// Enter, Escape, Tab, Shift, Ctrl+Z), and a held direction repeats as a held
// key does. Controllers are opened at the start and as they are plugged in,
// and closed as they are pulled out, letting go of whatever they held.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class GamepadInput {
public:
    // Takes one key message: the message, the virtual-key code, its lParam.
    using QueueFn = std::function<void(unsigned message, uintptr_t wParam, intptr_t lParam)>;
    // Milliseconds from any fixed start (SDL_GetTicks in the game).
    using Clock = std::function<uint32_t()>;

    GamepadInput(QueueFn queue, Clock clock);
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // Starts SDL's game controllers and opens those present; false when they
    // cannot be started (the game is then played without them).
    bool Start();
    // Lets go of every key held, closes every controller and stops SDL's.
    void Stop();
    // Turns a controller event into key messages; other events are left.
    void Translate(const SDL_Event& event);
    // Sends the repeat of the direction held when it is due.
    void QueueDueRepeat();
    // How long a wait of at most that many milliseconds may last before a
    // repeat is due.
    uint32_t WaitLimit(uint32_t milliseconds) const;

private:
    // An open controller and the inputs (see GamepadInput.cpp) it holds down,
    // a bit each.
    struct Pad {
        SDL_GameController* controller;
        SDL_JoystickID id;
        uint32_t held;
    };

    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    Pad* Find(SDL_JoystickID id);
    void TranslateStick(Pad& pad, const SDL_ControllerAxisEvent& motion);
    void Press(Pad& pad, int input);
    void Release(Pad& pad, int input);
    void ReleaseAll(Pad& pad);
    // A key goes down with its first holder (true then) and up with its
    // last.
    bool Hold(int key);
    void LetGo(int key);

    QueueFn m_queue;
    Clock m_clock;
    bool m_started = false;
    std::vector<Pad> m_pads;
    std::array<int, 256> m_holders{};
    // The direction that repeats (0 for none) and when it next does.
    int m_repeatKey = 0;
    uint32_t m_repeatDue = 0;
};
