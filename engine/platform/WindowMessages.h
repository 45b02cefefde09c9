#pragma once
// Message codes, activation states and virtual-key codes with which the window
// layer describes input to the engine. The numbers follow the classic desktop
// window-message convention, so the logic above can be read against it.
#include <cstdint>

constexpr unsigned WM_CREATE = 0x0001;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
// A key pressed with Alt held.
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
// In a key message's lParam: the key was already down (a repeat).
constexpr intptr_t kKeyRepeatBit = intptr_t(1) << 30;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned WM_MOUSELEAVE = 0x02A3;

// Low word of WM_ACTIVATE's wParam; its high word is non-zero when minimised.
constexpr unsigned WA_INACTIVE = 0;
constexpr unsigned WA_ACTIVE = 1;
constexpr unsigned WA_CLICKACTIVE = 2;

// WM_SYSCOMMAND commands the game swallows while it runs.
constexpr unsigned SC_SCREENSAVE = 0xF140;
constexpr unsigned SC_MONITORPOWER = 0xF170;

// Virtual-key codes. Digits are '0'..'9' (48..57) and letters 'A'..'Z' (65..90).
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_PAUSE = 19;
constexpr int VK_CAPITAL = 20;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;
constexpr int VK_NEXT = 34;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_INSERT = 45;
constexpr int VK_DELETE = 46;
constexpr int VK_NUMPAD0 = 96;
constexpr int VK_MULTIPLY = 106;
constexpr int VK_ADD = 107;
constexpr int VK_SUBTRACT = 109;
constexpr int VK_DECIMAL = 110;
constexpr int VK_DIVIDE = 111;
constexpr int VK_F1 = 112;
constexpr int VK_F11 = 122;
constexpr int VK_OEM_1 = 186;      // ;:
constexpr int VK_OEM_PLUS = 187;   // =+
constexpr int VK_OEM_COMMA = 188;  // ,<
constexpr int VK_OEM_MINUS = 189;  // -_
constexpr int VK_OEM_PERIOD = 190; // .>
constexpr int VK_OEM_2 = 191;      // /?
constexpr int VK_OEM_3 = 192;      // `~
constexpr int VK_OEM_4 = 219;      // [{
constexpr int VK_OEM_5 = 220;      // backslash |
constexpr int VK_OEM_6 = 221;      // ]}
constexpr int VK_OEM_7 = 222;      // '"

inline uint16_t LoWord(uintptr_t v) {
    return static_cast<uint16_t>(v & 0xFFFF);
}
inline uint16_t HiWord(uintptr_t v) {
    return static_cast<uint16_t>((v >> 16) & 0xFFFF);
}
inline intptr_t MakeLParam(int lo, int hi) {
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(lo))) |
                                 (static_cast<uint32_t>(static_cast<uint16_t>(hi)) << 16));
}
