/*
 * Logs each call from the wheel as text in one shared list, so a test can check the order across
 * different kinds of call, and keeps the latest progress and move count beside it.
 */
#pragma once
// A wheel owner that writes down what the wheel tells it, in order.
#include "WheelOwner.h"

#include <string>
#include <vector>

struct RecordingOwner : WheelOwner {
    std::vector<std::string> calls;
    // Stays at -1 until the first SetProgress, which tells "never told" from a progress of 0.
    float progress = -1.0f;
    int moves = 0;
    void SetProgress(float fraction, bool immediate) override {
        progress = fraction;
        calls.push_back(immediate ? "SetProgress now" : "SetProgress");
    }
    void SetMoves(int m) override {
        moves = m;
        calls.push_back("SetMoves");
    }
    void OnLevelComplete() override { calls.push_back("OnLevelComplete"); }
    void OnGameLost() override { calls.push_back("OnGameLost"); }
    void ShowNoMoreMoves() override { calls.push_back("ShowNoMoreMoves"); }
    void ShowSpecialBlockHelp(int type) override {
        calls.push_back("ShowSpecialBlockHelp " + std::to_string(type));
    }
};
