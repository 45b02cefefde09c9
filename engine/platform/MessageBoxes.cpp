#include "platform/MessageBoxes.h"

#include "platform/EndSignals.h"

#include <SDL.h>
#include <cstdio>

namespace {

MessageBoxHandler& InstalledHandler() {
    static MessageBoxHandler handler;
    return handler;
}

SDL_Window*& Parent() {
    static SDL_Window* parent = nullptr;
    return parent;
}

Uint32 SdlIconFlag(MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::Stop:
        return SDL_MESSAGEBOX_ERROR;
    case MessageBoxIcon::Information:
        return SDL_MESSAGEBOX_INFORMATION;
    case MessageBoxIcon::Exclamation:
    case MessageBoxIcon::Warning:
        break;
    }
    return SDL_MESSAGEBOX_WARNING;
}

MessageBoxAnswer ShowSdlDialog(const MessageBoxRequest& request) {
    const bool question = request.buttons == MessageBoxButtons::YesNo;
    SDL_MessageBoxButtonData yesNo[2] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::Yes), "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::No), "No"},
    };
    SDL_MessageBoxButtonData ok[1] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
         static_cast<int>(MessageBoxAnswer::Ok), "OK"},
    };
    SDL_MessageBoxData data{};
    data.flags = SdlIconFlag(request.icon);
    data.title = request.caption.c_str();
    data.message = request.text.c_str();
    data.numbuttons = question ? 2 : 1;
    data.buttons = question ? yesNo : ok;
    // A child of the game's window: it stands over a full-screen game.
    data.window = Parent();
    // Errors and warnings are said on the standard error stream as well, so
    // that a game started from a terminal tells why it stopped.
    const bool said = !question && request.icon != MessageBoxIcon::Information;
    if (said)
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    // Asked to end before the box shows: it is not shown, and the game goes
    // on to its end.
    if (!EndSignals::BoxOpening())
        return question ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
    int pressed = -1;
    const int shown = SDL_ShowMessageBox(&data, &pressed);
    EndSignals::BoxClosed();
    if (shown == 0 && pressed >= 0)
        return static_cast<MessageBoxAnswer>(pressed);
    // No box could be shown (no display, or no fonts for one): the question
    // and its answer go to the standard error stream, and the answer is the
    // box's default, Yes, the one that lets the game run.
    if (!said)
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    if (!question)
        return MessageBoxAnswer::Ok;
    std::fprintf(stderr, "(No box could be shown: answered Yes.)\n");
    return MessageBoxAnswer::Yes;
}

} // namespace

void SetMessageBoxParent(SDL_Window* window) {
    Parent() = window;
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    InstalledHandler() = std::move(handler);
}

MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request) {
    if (InstalledHandler())
        return InstalledHandler()(request);
    return ShowSdlDialog(request);
}
