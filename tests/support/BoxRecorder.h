/*
 * Takes over message boxes for as long as it lives, so that a test can script the answers and read
 * the requests afterwards.
 */
#pragma once
#include "platform/MessageBoxes.h"

#include <vector>

// Records every message box and answers questions from a script.
class BoxRecorder {
public:
    explicit BoxRecorder(std::vector<MessageBoxAnswer> answers = {}) : m_answers(answers) {
        // The handler captures this, so the destructor has to remove it.
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            if (r.buttons == MessageBoxButtons::Ok)
                return MessageBoxAnswer::Ok;
            // Ok boxes use up no answer; a spent script says No.
            if (m_answers.empty())
                return MessageBoxAnswer::No;
            MessageBoxAnswer a = m_answers.front();
            m_answers.erase(m_answers.begin());
            return a;
        });
    }
    ~BoxRecorder() { SetMessageBoxHandler(nullptr); }
    std::vector<MessageBoxRequest> boxes;

private:
    std::vector<MessageBoxAnswer> m_answers;
};
