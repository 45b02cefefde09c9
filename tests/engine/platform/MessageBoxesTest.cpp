// Boxes where none can be shown: with no display, a question is written to
// the standard error stream with the answer taken, which is the one that
// lets the game run. Run in a child process without a display, so that no
// real box can appear and wait.
#include "platform/MessageBoxes.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The answer given in a child without a display, and what it wrote.
MessageBoxAnswer AnswerWithoutDisplay(const MessageBoxRequest& request, std::string* said) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDERR_FILENO);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        SetMessageBoxHandler(nullptr);
        _exit(static_cast<int>(ShowMessageBox(request)));
    }
    close(out[1]);
    char buffer[512];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        said->append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<MessageBoxAnswer>(WEXITSTATUS(status));
}

} // namespace

TEST(MessageBoxes, WithoutADisplayAQuestionIsWrittenAndAnsweredYes) {
    std::string said;
    const MessageBoxAnswer answer = AnswerWithoutDisplay(
        {"Continue anyway?", "A Question", MessageBoxButtons::YesNo, MessageBoxIcon::Exclamation},
        &said);
    EXPECT_EQ(answer, MessageBoxAnswer::Yes);
    EXPECT_EQ(said, "A Question: Continue anyway?\n(No box could be shown: answered Yes.)\n");
    said.clear();
    EXPECT_EQ(AnswerWithoutDisplay({"Gone.", "ERROR"}, &said), MessageBoxAnswer::Ok);
    EXPECT_EQ(said, "ERROR: Gone.\n");
}
