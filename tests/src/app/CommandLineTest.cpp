// The game's command line, what the built game answers to it, and the net
// under the whole game.
#include "CommandLine.h"
#include "FailSafe.h"
#include "platform/MessageBoxes.h"

#include <filesystem>
#include <system_error>

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::optional<CommandLine> Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zandrel");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(CommandLine, ReadsEveryOptionAndRefusesTheRest) {
    EXPECT_TRUE(Parse({})->dataFolder.empty());
    EXPECT_FALSE(Parse({})->fullscreen.has_value());
    EXPECT_TRUE(Parse({"--help"})->help);
    EXPECT_TRUE(Parse({"--version"})->version);
    EXPECT_EQ(Parse({"--windowed"})->fullscreen, false);
    EXPECT_EQ(Parse({"--fullscreen"})->fullscreen, true);
    EXPECT_EQ(Parse({"--windowed", "--fullscreen"})->fullscreen, true); // the last one counts
    EXPECT_EQ(Parse({"--data", "/usr/share/zandrel"})->dataFolder, "/usr/share/zandrel");
    EXPECT_EQ(Parse({"--data=here"})->dataFolder, "here");
    EXPECT_EQ(Parse({"--frame-log", "frames.txt"})->frameLog, "frames.txt");
    EXPECT_EQ(Parse({"--frame-log=f.txt"})->frameLog, "f.txt");
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--data"},
                                                  {"--data", ""},
                                                  {"--frame-log"},
                                                  {"--frame-log="},
                                                  {"--bogus"},
                                                  {"play"},
                                                  {"-x"}})
        EXPECT_FALSE(Parse(wrong).has_value()) << wrong[0];
}

// The built game: usage and version on stdout with status 0, a mistake on
// the command line with status 2, and a start that fails (no video device at
// all) with status 1 and the reason on the standard error stream.
TEST(CommandLine, TheGameAnswersWithItsExitStatus) {
    const std::string game = std::string(ZANDREL_GAME_EXECUTABLE);
    auto status = [&](const std::string& args) {
        const int raw = std::system((game + " " + args + " >/dev/null 2>&1").c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    };
    EXPECT_EQ(status("--help"), 0);
    EXPECT_EQ(status("--version"), 0);
    EXPECT_EQ(status("--bogus"), 2);
    EXPECT_EQ(status("--data /no/such/folder"), 2);
    EXPECT_EQ(status("--frame-log /no/such/folder/frames.txt"), 2);
    const std::string said = testing::TempDir() + "zandrel-said.txt";
    EXPECT_EQ(
        std::system(("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy XDG_DATA_HOME=" +
                     testing::TempDir() + " " + game + " --windowed >/dev/null 2>" + said)
                        .c_str()) >>
            8,
        1);
    FILE* f = std::fopen(said.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[256] = {};
    EXPECT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    EXPECT_NE(std::string(line).find("ERROR"), std::string::npos) << line;
}

// A failure that escapes the game ends it with "Program Will Now Close." and
// its reason, and an exit status of its own; a normal run's status stands.
TEST(FailSafe, AnEscapedFailureClosesWithItsReasonAndItsOwnStatus) {
    std::vector<MessageBoxRequest> boxes;
    SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        return MessageBoxAnswer::Ok;
    });
    EXPECT_EQ(FailSafe::Run([] { return 1; }), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(FailSafe::Run([]() -> int {
                  throw std::filesystem::filesystem_error(
                      "cannot read", std::make_error_code(std::errc::is_a_directory));
              }),
              FailSafe::kExitStatus);
    EXPECT_EQ(FailSafe::Run([]() -> int { throw 42; }), FailSafe::kExitStatus);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Program Will Now Close. (filesystem error: cannot read: Is a directory)"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Program Will Now Close. (an unknown failure)"), std::string::npos);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Program Will Now Close.");
    SetMessageBoxHandler(nullptr);
}
