#include "platform/GamepadInput.h"

#include "platform/WindowMessages.h"

#include <algorithm>
#include <utility>

namespace {

// What a pad can hold down: its buttons by SDL's numbers, then the left
// stick's four directions.
enum Input : int {
    kStickLeft = SDL_CONTROLLER_BUTTON_MAX,
    kStickRight,
    kStickUp,
    kStickDown,
    kInputCount
};
static_assert(kInputCount <= 32, "Pad::held has a bit for each input");

// The keys an input presses, in order (let go of in the other order; 0 for
// none), and whether they repeat while it is held.
struct Binding {
    int input;
    int keys[2];
    bool repeats;
};

constexpr Binding kBindings[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, {VK_UP, 0}, true},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {VK_DOWN, 0}, true},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {VK_LEFT, 0}, true},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {VK_RIGHT, 0}, true},
    {kStickUp, {VK_UP, 0}, true},
    {kStickDown, {VK_DOWN, 0}, true},
    {kStickLeft, {VK_LEFT, 0}, true},
    {kStickRight, {VK_RIGHT, 0}, true},
    {SDL_CONTROLLER_BUTTON_A, {VK_RETURN, 0}, false},
    {SDL_CONTROLLER_BUTTON_B, {VK_ESCAPE, 0}, false},
    {SDL_CONTROLLER_BUTTON_X, {VK_TAB, 0}, false},
    {SDL_CONTROLLER_BUTTON_Y, {VK_CONTROL, 'Z'}, false}, // undo
    {SDL_CONTROLLER_BUTTON_START, {VK_ESCAPE, 0}, false},
    {SDL_CONTROLLER_BUTTON_BACK, {VK_SHIFT, VK_TAB}, false},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {VK_SHIFT, 0}, false},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {VK_SHIFT, 0}, false},
};

// The stick presses a direction past half its travel and lets go of it only
// back inside three eighths, so a stick resting near the edge does not
// chatter.
constexpr int kPressPast = 16384;
constexpr int kHoldPast = 12288;

// A held direction repeats as a held key does.
constexpr uint32_t kFirstRepeatMs = 400;
constexpr uint32_t kRepeatEveryMs = 120;

const Binding* BindingOf(int input) {
    for (const Binding& binding : kBindings)
        if (binding.input == input)
            return &binding;
    return nullptr;
}

uint32_t Bit(int input) {
    return uint32_t(1) << input;
}

// Milliseconds from now until then, negative once it has passed; right
// across the clock's wrap.
int32_t Until(uint32_t then, uint32_t now) {
    return static_cast<int32_t>(then - now);
}

// The direction of one stick axis at that position (-1 for none): one held
// stays held until the stick comes back inside the smaller bound.
int StickDirection(uint32_t held, int negative, int positive, int value) {
    if ((held & Bit(negative)) != 0 && value <= -kHoldPast)
        return negative;
    if ((held & Bit(positive)) != 0 && value >= kHoldPast)
        return positive;
    if (value <= -kPressPast)
        return negative;
    if (value >= kPressPast)
        return positive;
    return -1;
}

} // namespace

GamepadInput::GamepadInput(QueueFn queue, Clock clock)
    : m_queue(std::move(queue)), m_clock(std::move(clock)) {}

GamepadInput::~GamepadInput() {
    Stop();
}

bool GamepadInput::Start() {
    if (m_started)
        return true;
    m_started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!m_started)
        return false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Open(i);
    return true;
}

void GamepadInput::Stop() {
    while (!m_pads.empty())
        Close(m_pads.back().id);
    if (m_started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_started = false;
}

// SDL also announces the controllers present at the start as plugged in, so
// one already open is left as it is.
void GamepadInput::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex) ||
        Find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr)
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr)
        return;
    m_pads.push_back(
        {controller, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)), 0});
}

void GamepadInput::Close(SDL_JoystickID id) {
    const auto pad =
        std::find_if(m_pads.begin(), m_pads.end(), [id](const Pad& p) { return p.id == id; });
    if (pad == m_pads.end())
        return;
    ReleaseAll(*pad);
    SDL_GameControllerClose(pad->controller);
    m_pads.erase(pad);
}

GamepadInput::Pad* GamepadInput::Find(SDL_JoystickID id) {
    for (Pad& pad : m_pads)
        if (pad.id == id)
            return &pad;
    return nullptr;
}

void GamepadInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: // which: a device index
        Open(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED: // which: an instance id
        Close(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Pad* pad = Find(event.cbutton.which);
        if (pad == nullptr || event.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX)
            break;
        if (event.type == SDL_CONTROLLERBUTTONDOWN)
            Press(*pad, event.cbutton.button);
        else
            Release(*pad, event.cbutton.button);
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* pad = Find(event.caxis.which))
            TranslateStick(*pad, event.caxis);
        break;
    default:
        break;
    }
}

// Each axis of the left stick holds one of its two directions at a time; a
// stick flicked straight across lets go of one before pressing the other.
void GamepadInput::TranslateStick(Pad& pad, const SDL_ControllerAxisEvent& motion) {
    int negative = kStickLeft, positive = kStickRight;
    if (motion.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        negative = kStickUp; // SDL's y grows downwards
        positive = kStickDown;
    } else if (motion.axis != SDL_CONTROLLER_AXIS_LEFTX) {
        return;
    }
    const int direction = StickDirection(pad.held, negative, positive, motion.value);
    for (int input : {negative, positive})
        if (input != direction)
            Release(pad, input);
    if (direction >= 0)
        Press(pad, direction);
}

void GamepadInput::Press(Pad& pad, int input) {
    const Binding* binding = BindingOf(input);
    if (binding == nullptr || (pad.held & Bit(input)) != 0)
        return;
    pad.held |= Bit(input);
    for (int key : binding->keys)
        if (key != 0 && Hold(key) && binding->repeats) {
            m_repeatKey = key; // the latest direction is the one that repeats
            m_repeatDue = m_clock() + kFirstRepeatMs;
        }
}

void GamepadInput::Release(Pad& pad, int input) {
    if ((pad.held & Bit(input)) == 0)
        return;
    pad.held &= ~Bit(input);
    const Binding* binding = BindingOf(input);
    for (int i = 1; i >= 0; --i)
        if (binding->keys[i] != 0)
            LetGo(binding->keys[i]);
}

void GamepadInput::ReleaseAll(Pad& pad) {
    for (int input = kInputCount - 1; input >= 0; --input)
        Release(pad, input);
}

bool GamepadInput::Hold(int key) {
    if (m_holders[key]++ > 0)
        return false;
    m_queue(WM_KEYDOWN, key, 0);
    return true;
}

void GamepadInput::LetGo(int key) {
    if (m_holders[key] == 0 || --m_holders[key] > 0)
        return;
    m_queue(WM_KEYUP, key, 0);
    if (key == m_repeatKey)
        m_repeatKey = 0;
}

void GamepadInput::QueueDueRepeat() {
    if (m_repeatKey == 0)
        return;
    const uint32_t now = m_clock();
    if (Until(m_repeatDue, now) > 0)
        return;
    m_queue(WM_KEYDOWN, m_repeatKey, kKeyRepeatBit);
    m_repeatDue += kRepeatEveryMs;
    if (Until(m_repeatDue, now) <= 0) // after a stall: one repeat, not a burst
        m_repeatDue = now + kRepeatEveryMs;
}

uint32_t GamepadInput::WaitLimit(uint32_t milliseconds) const {
    if (m_repeatKey == 0)
        return milliseconds;
    const int32_t left = Until(m_repeatDue, m_clock());
    return left <= 0 ? 0 : std::min(milliseconds, static_cast<uint32_t>(left));
}
