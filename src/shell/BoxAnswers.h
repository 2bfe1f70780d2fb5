// The answers a run without anyone at the screen gives the message boxes, and what each box told
// the player. Both box recorders keep them: the one that answers the boxes in place of their forms
// (shell/BoxesAnswered.h) and the one that clicks the forms' buttons (headless/BoxRecorder.h).
#pragma once

#include "shell/MessageBoxService.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct ShownBox : BoxContent {
    std::string box;  // the form's name: "FMessage3", "FBlindMessage3", ...
    int answer = 0;   // the button clicked: 1 continue or the first option, 2 the second
};

// An answer queued for a box that cannot take it: the run fails.
class BoxAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Information boxes are continued; a question takes the next answer queued for that box, or "no"
// when none is queued (the first option when "no" is disabled).
class BoxAnswers {
public:
    // Queues the answer for the next showing of that question box (1 first option, 2 second). An
    // answer that names a disabled option fails the run.
    BoxAnswers& Answer(const std::string& box, int answer);
    // Decides the answer of that question box whenever no answer is queued for it, from what the
    // box shows (a driver that plays a story by what each step offers).
    using Decider = std::function<int(const BoxContent&)>;
    BoxAnswers& Decide(const std::string& box, Decider decider);
    // Queued answers that no box has taken yet.
    size_t PendingAnswers() const;

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    size_t Count() const { return boxes_.size(); }
    const ShownBox& operator[](size_t index) const { return boxes_.at(index); }
    // The topics in the order the boxes were shown, for a quick look at a whole run.
    std::vector<std::string> Topics() const;
    void Clear() { boxes_.clear(); }

    // Records the box and returns the button that answers it.
    int Answer(const BoxRequest& request);

private:
    std::map<std::string, std::deque<int>> answers_;
    std::map<std::string, Decider> deciders_;
    std::vector<ShownBox> boxes_;

    int ChooseAnswer(const BoxRequest& box);
};
