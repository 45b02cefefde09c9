#pragma once
// The signals that ask a program to end (SIGTERM from a log-out or a kill,
// SIGINT from a terminal, SIGHUP when the terminal goes) end the game
// promptly in every state. They are taken by a thread of their own, never
// in a handler: while the game runs, the request is picked up by the window
// layer as a close of the window, so the game saves on its usual way out;
// while a message box holds the main thread (it waits for an answer and
// takes no messages), the thread calls the last words given, which save
// what the close would and end the process.
#include <functional>

class EndSignals {
public:
    // Blocks the three signals for this thread and every thread it starts
    // later, and starts the thread that waits for them. Call first thing in
    // main, before any other thread exists.
    static void Install();
    // What ends the game while a box is up: saves what the close saves and
    // ends the process (it must not return).
    static void SetLastWords(std::function<void()> lastWords);
    // The signal that asked the game to end, or 0.
    static int Requested();
    // Around a message box. False from BoxOpening when an end was asked for
    // already: the box is not shown.
    static bool BoxOpening();
    static void BoxClosed();
};
