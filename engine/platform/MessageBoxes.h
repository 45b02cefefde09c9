#pragma once
// Modal message boxes. Every box the engine shows goes through ShowMessageBox,
// so a test or a headless run can install one handler that records each box
// and gives the answer instead of waiting for a person.
#include <functional>
#include <string>

enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxIcon { Exclamation, Stop, Information, Warning };
enum class MessageBoxAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxIcon icon = MessageBoxIcon::Exclamation;
};

using MessageBoxHandler = std::function<MessageBoxAnswer(const MessageBoxRequest&)>;

// The window every later dialog is a child of (none: null).
void SetMessageBoxParent(struct SDL_Window* window);

// Installs the handler that answers every later box; an empty handler brings
// back the real dialog.
void SetMessageBoxHandler(MessageBoxHandler handler);

// Shows the box (or hands it to the installed handler) and returns the answer.
// When no dialog can be shown the box is written to standard error and the
// answer is its default: Yes for a question (every question the game asks is
// put so that Yes lets it run) and Ok otherwise.
MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request);
