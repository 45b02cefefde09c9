// Game controllers played as the keyboard: SDL's virtual pads through the
// real window layer, down to the key messages the game reads.
#include "platform/SdlPlatform.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// A key message as the game is told of it.
struct Key {
    unsigned message;
    uintptr_t vk;
    bool repeat;
    bool operator==(const Key& o) const {
        return message == o.message && vk == o.vk && repeat == o.repeat;
    }
    bool operator<(const Key& o) const { return vk < o.vk; }
};

std::ostream& operator<<(std::ostream& out, const Key& key) {
    const char* what = key.message == WM_KEYUP ? "up " : key.repeat ? "repeat " : "down ";
    return out << what << key.vk;
}

Key Down(int vk) {
    return {WM_KEYDOWN, static_cast<uintptr_t>(vk), false};
}
Key Up(int vk) {
    return {WM_KEYUP, static_cast<uintptr_t>(vk), false};
}
Key Repeat(int vk) {
    return {WM_KEYDOWN, static_cast<uintptr_t>(vk), true};
}

// One thing done with the pad or the clock, and the keys the game is then
// told of.
enum Act { kButton, kAxis, kWait };
struct Step {
    Act act;
    int which; // the button or the axis
    int value; // pressed (1) or not (0), the axis's position, milliseconds
    std::vector<Key> keys;
};

constexpr int kFull = SDL_JOYSTICK_AXIS_MAX;

class Gamepad : public ::testing::Test {
protected:
    void SetUp() override {
        // The window stays hidden, so it never has the keyboard's focus,
        // without which SDL would not hear a pad.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // The test's own hold on the joysticks, to plug pads in before the
        // window layer starts.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    }
    void TearDown() override {
        Unplug();
        platform.DestroyAppWindow();
        platform.UnregisterWindowClass();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
    }
    void Start() {
        ASSERT_TRUE(platform.RegisterWindowClass()) << SDL_GetError();
        ASSERT_TRUE(platform.CreateAppWindow("Zandrel", 640, 480, 32, false));
        Keys();
    }
    // A pad with every button and axis of SDL's game controller, in SDL's
    // order.
    void PlugIn() {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        Keys();
    }
    void Unplug() {
        if (pad == nullptr)
            return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == SDL_JoystickInstanceID(pad))
                SDL_JoystickDetachVirtual(i);
        SDL_JoystickClose(pad);
        pad = nullptr;
    }
    std::vector<Key> Keys() {
        std::vector<Key> keys;
        InputRecord r;
        while (platform.PeekMessage(r))
            if (r.message == WM_KEYDOWN || r.message == WM_KEYUP)
                keys.push_back({r.message, r.wParam, (r.lParam & kKeyRepeatBit) != 0});
        return keys;
    }
    void Play(const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            if (step.act == kButton)
                SDL_JoystickSetVirtualButton(pad, step.which, static_cast<Uint8>(step.value));
            else if (step.act == kAxis)
                SDL_JoystickSetVirtualAxis(pad, step.which, static_cast<Sint16>(step.value));
            else
                now += step.value;
            EXPECT_EQ(Keys(), step.keys) << "step " << i;
        }
    }

    uint32_t now = 1000;
    SdlPlatform platform{[this] { return now; }};
    SDL_Joystick* pad = nullptr;
};

} // namespace

TEST_F(Gamepad, ButtonsPressAndReleaseTheKeysTheyStandFor) {
    Start();
    PlugIn(); // after the start
    const struct {
        SDL_GameControllerButton button;
        std::vector<Key> press, release;
    } buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {Down(VK_UP)}, {Up(VK_UP)}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Down(VK_DOWN)}, {Up(VK_DOWN)}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Down(VK_LEFT)}, {Up(VK_LEFT)}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Down(VK_RIGHT)}, {Up(VK_RIGHT)}},
        {SDL_CONTROLLER_BUTTON_A, {Down(VK_RETURN)}, {Up(VK_RETURN)}},
        {SDL_CONTROLLER_BUTTON_B, {Down(VK_ESCAPE)}, {Up(VK_ESCAPE)}},
        {SDL_CONTROLLER_BUTTON_X, {Down(VK_TAB)}, {Up(VK_TAB)}},
        {SDL_CONTROLLER_BUTTON_Y, {Down(VK_CONTROL), Down('Z')}, {Up('Z'), Up(VK_CONTROL)}},
        {SDL_CONTROLLER_BUTTON_START, {Down(VK_ESCAPE)}, {Up(VK_ESCAPE)}},
        {SDL_CONTROLLER_BUTTON_BACK, {Down(VK_SHIFT), Down(VK_TAB)}, {Up(VK_TAB), Up(VK_SHIFT)}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {Down(VK_SHIFT)}, {Up(VK_SHIFT)}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {Down(VK_SHIFT)}, {Up(VK_SHIFT)}},
        {SDL_CONTROLLER_BUTTON_GUIDE, {}, {}},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, {}, {}},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(b.button));
        Play({{kButton, b.button, 1, b.press}, {kButton, b.button, 0, b.release}});
    }
}

TEST_F(Gamepad, AKeyHeldFromTwoPlacesStaysDownUntilBothLetGo) {
    Start();
    PlugIn();
    Play({
        {kButton, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, {Down(VK_SHIFT)}},
        {kButton, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1, {}},
        {kButton, SDL_CONTROLLER_BUTTON_BACK, 1, {Down(VK_TAB)}},
        {kButton, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, {}},
        {kButton, SDL_CONTROLLER_BUTTON_BACK, 0, {Up(VK_TAB)}},
        {kButton, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, {Up(VK_SHIFT)}},
        {kButton, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, {Down(VK_LEFT)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, -kFull, {}},
        {kButton, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, {}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, 0, {Up(VK_LEFT)}},
    });
}

// Past half its travel the stick presses a direction, which it holds until
// it is back inside three eighths.
TEST_F(Gamepad, TheLeftStickPressesPastTheDeadZoneWithoutChattering) {
    Start();
    PlugIn();
    Play({
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, 15000, {}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, 17000, {Down(VK_RIGHT)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, 13000, {}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, kFull, {}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, 12000, {Up(VK_RIGHT)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, 15000, {}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, -kFull - 1, {Down(VK_LEFT)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, kFull, {Up(VK_LEFT), Down(VK_RIGHT)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTY, -20000, {Down(VK_UP)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTX, 0, {Up(VK_RIGHT)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTY, 20000, {Up(VK_UP), Down(VK_DOWN)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTY, 0, {Up(VK_DOWN)}},
        {kAxis, SDL_CONTROLLER_AXIS_RIGHTX, kFull, {}},
        {kAxis, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kFull, {}},
    });
}

TEST_F(Gamepad, AHeldDirectionRepeatsAsAHeldKeyDoes) {
    Start();
    PlugIn();
    Play({
        {kButton, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, {Down(VK_RIGHT)}},
        {kWait, 0, 399, {}},
        {kWait, 0, 1, {Repeat(VK_RIGHT)}},
        {kWait, 0, 119, {}},
        {kWait, 0, 1, {Repeat(VK_RIGHT)}},
        {kWait, 0, 1000, {Repeat(VK_RIGHT)}}, // after a stall, one and not a burst
        {kWait, 0, 120, {Repeat(VK_RIGHT)}},
        // The latest direction is the one that repeats; let go, neither does.
        {kAxis, SDL_CONTROLLER_AXIS_LEFTY, -kFull, {Down(VK_UP)}},
        {kWait, 0, 400, {Repeat(VK_UP)}},
        {kAxis, SDL_CONTROLLER_AXIS_LEFTY, 0, {Up(VK_UP)}},
        {kWait, 0, 1000, {}},
        {kButton, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, {Up(VK_RIGHT)}},
        {kButton, SDL_CONTROLLER_BUTTON_A, 1, {Down(VK_RETURN)}},
        {kWait, 0, 1000, {}},
    });
}

// SDL lets go of the buttons of a pad pulled out; its keys are let go of
// also when only the removal is heard. A pad plugged in again is played.
TEST_F(Gamepad, UnpluggingAPadLetsGoOfTheKeysItHeld) {
    Start();
    for (bool releasesHeard : {true, false}) {
        SCOPED_TRACE(releasesHeard ? "SDL's releases heard" : "only the removal heard");
        PlugIn();
        Play({
            {kButton, SDL_CONTROLLER_BUTTON_Y, 1, {Down(VK_CONTROL), Down('Z')}},
            {kButton, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, {Down(VK_SHIFT)}},
            {kAxis, SDL_CONTROLLER_AXIS_LEFTX, -kFull, {Down(VK_LEFT)}},
        });
        Unplug();
        if (!releasesHeard)
            SDL_FlushEvents(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONUP);
        std::vector<Key> released = Keys();
        const auto at = [&](const Key& key) {
            return std::find(released.begin(), released.end(), key) - released.begin();
        };
        EXPECT_LT(at(Up('Z')), at(Up(VK_CONTROL)));
        std::sort(released.begin(), released.end());
        EXPECT_EQ(released, (std::vector<Key>{Up(VK_SHIFT), Up(VK_CONTROL), Up(VK_LEFT), Up('Z')}));
        now += 1000;
        EXPECT_EQ(Keys(), std::vector<Key>{}) << "the direction let go does not repeat";
    }
}

TEST_F(Gamepad, APadPluggedInBeforeTheStartIsPlayed) {
    PlugIn();
    Start();
    Play({
        {kButton, SDL_CONTROLLER_BUTTON_A, 1, {Down(VK_RETURN)}},
        {kButton, SDL_CONTROLLER_BUTTON_A, 0, {Up(VK_RETURN)}},
    });
}
