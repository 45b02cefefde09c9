/*
 * Runs the game and turns an exception that escapes it into a message and exit status 3.
 */
#include "FailSafe.h"

#include "platform/MessageBoxes.h"

#include <cstdio>
#include <exception>

namespace {

int Close(const char* reason) {
    // Printed before the box is shown, since the box does not carry the reason.
    std::fprintf(stderr, "Program Will Now Close. (%s)\n", reason);
    ShowMessageBox(MessageBoxRequest{"Program Will Now Close.", "ERROR", MessageBoxButtons::Ok,
                                     MessageBoxIcon::Stop});
    return FailSafe::kExitStatus;
}

} // namespace

int FailSafe::Run(const std::function<int()>& game) {
    try {
        return game();
    } catch (const std::exception& e) {
        return Close(e.what());
    } catch (...) {
        return Close("an unknown failure");
    }
}
