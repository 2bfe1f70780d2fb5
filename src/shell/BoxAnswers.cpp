/*
 * Picks the answer to a message box and records what the box showed. Answers and deciders are
 * scripted by box name beforehand; a request then takes the next queued answer, else asks the
 * box's decider, else falls back on a default. The outcome joins the list of shown boxes.
 */
#include "shell/BoxAnswers.h"

#include <utility>

namespace {
constexpr int Continue = 1;
constexpr int No = 2;
}

BoxAnswers& BoxAnswers::Answer(const std::string& box, int answer)
{
    answers_[box].push_back(answer);
    return *this;
}

BoxAnswers& BoxAnswers::Decide(const std::string& box, Decider decider)
{
    deciders_[box] = std::move(decider);
    return *this;
}

size_t BoxAnswers::PendingAnswers() const
{
    size_t pending = 0;
    for (const auto& [box, queue] : answers_) pending += queue.size();
    return pending;
}

std::vector<std::string> BoxAnswers::Topics() const
{
    std::vector<std::string> topics;
    for (const ShownBox& shown : boxes_) topics.push_back(shown.topic);
    return topics;
}

int BoxAnswers::ChooseAnswer(const BoxRequest& box)
{
    const auto offered = [&box](int button) { return button == 1 ? box.firstOffered : box.secondOffered; };
    // A box with one button returns before the queue is looked at, so an answer queued for it
    // stays pending.
    if (box.buttons == 1) return Continue;
    std::deque<int>& queued = answers_[box.box];
    int answer = 0;
    if (!queued.empty()) {
        answer = queued.front();
        queued.pop_front();
    } else if (const auto decider = deciders_.find(box.box); decider != deciders_.end()) {
        answer = decider->second(box.content);
    } else {
        return offered(No) ? No : Continue;
    }
    // The range is checked first because offered() takes a number other than 1 for the second
    // option: a 3 for a two-button box throws here.
    if (answer < 1 || answer > box.buttons)
        throw BoxAnswerError(box.box + " has no answer " + std::to_string(answer));
    if (!offered(answer))
        throw BoxAnswerError("The script answers " + box.box + " with option " + std::to_string(answer) +
                             ", which is disabled");
    return answer;
}

int BoxAnswers::Answer(const BoxRequest& request)
{
    ShownBox shown;
    static_cast<BoxContent&>(shown) = request.content;
    shown.box = request.box;
    // When this throws, the box is not recorded, though its queued answer is already gone.
    shown.answer = ChooseAnswer(request);
    boxes_.push_back(std::move(shown));
    return boxes_.back().answer;
}
