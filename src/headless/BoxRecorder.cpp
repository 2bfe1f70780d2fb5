#include "headless/BoxRecorder.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"

#include <utility>

namespace {
constexpr int Continue = 1;
constexpr int No = 2;
}

BoxRecorder::BoxRecorder(ScriptedEventSource& script) : script_(script)
{
    script_.SetIdlePolicy([this](ScriptedEventSource&) { return Respond(); });
}

BoxRecorder::~BoxRecorder()
{
    script_.SetIdlePolicy(nullptr);
}

BoxRecorder& BoxRecorder::Answer(const std::string& box, int answer)
{
    answers_[box].push_back(answer);
    return *this;
}

BoxRecorder& BoxRecorder::Decide(const std::string& box, Decider decider)
{
    deciders_[box] = std::move(decider);
    return *this;
}

size_t BoxRecorder::PendingAnswers() const
{
    size_t pending = 0;
    for (const auto& [box, queue] : answers_) pending += queue.size();
    return pending;
}

std::vector<std::string> BoxRecorder::Topics() const
{
    std::vector<std::string> topics;
    for (const ShownBox& shown : boxes_) topics.push_back(shown.topic);
    return topics;
}

int BoxRecorder::ChooseAnswer(const MessageBoxForm& box)
{
    if (box.ButtonCount() == 1) return Continue;
    std::deque<int>& queued = answers_[box.Name];
    int answer = 0;
    if (!queued.empty()) {
        answer = queued.front();
        queued.pop_front();
    } else if (const auto decider = deciders_.find(box.Name); decider != deciders_.end()) {
        answer = decider->second(box.Content());
    } else {
        return box.ButtonAvailable(No) ? No : Continue;
    }
    if (answer < 1 || answer > box.ButtonCount())
        throw ScriptError(box.Name + " has no answer " + std::to_string(answer));
    if (!box.ButtonAvailable(answer))
        throw ScriptError("The script answers " + box.Name + " with option " + std::to_string(answer) +
                          ", which is disabled");
    return answer;
}

bool BoxRecorder::Respond()
{
    auto* box = dynamic_cast<MessageBoxForm*>(Application::Instance().TopModalForm());
    if (!box) return false;
    // The answer was clicked and the box is still up in the same showing: it would wait forever.
    if (box == lastBox_ && box->ShowCount() == lastShow_)
        throw ScriptError(box->Name + " stayed up after its answer was clicked");
    lastBox_ = box;
    lastShow_ = box->ShowCount();

    ShownBox shown;
    static_cast<BoxContent&>(shown) = box->Content();
    shown.box = box->Name;
    shown.answer = ChooseAnswer(*box);
    script_.Click(box->Name, box->ButtonPicture(shown.answer).Name);
    boxes_.push_back(std::move(shown));
    return true;
}
