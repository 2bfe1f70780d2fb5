#include "headless/BoxRecorder.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"

#include <utility>

namespace {
constexpr int Continue = 1;
constexpr int No = 2;
}

BoxRecorder::BoxRecorder(ScriptedEventSource& script) : script_(&script)
{
    script_->SetIdlePolicy([this](ScriptedEventSource&) { return Respond(); });
}

BoxRecorder::BoxRecorder() : script_(nullptr)
{
    ReplaceMessageBoxes([this](const BoxRequest& request) { return Answer(request); });
}

BoxRecorder::~BoxRecorder()
{
    if (script_)
        script_->SetIdlePolicy(nullptr);
    else
        ReplaceMessageBoxes(nullptr);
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

int BoxRecorder::ChooseAnswer(const BoxRequest& box)
{
    const auto offered = [&box](int button) { return button == 1 ? box.firstOffered : box.secondOffered; };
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
    if (answer < 1 || answer > box.buttons) throw ScriptError(box.box + " has no answer " + std::to_string(answer));
    if (!offered(answer))
        throw ScriptError("The script answers " + box.box + " with option " + std::to_string(answer) +
                          ", which is disabled");
    return answer;
}

int BoxRecorder::Answer(const BoxRequest& request)
{
    ShownBox shown;
    static_cast<BoxContent&>(shown) = request.content;
    shown.box = request.box;
    shown.answer = ChooseAnswer(request);
    boxes_.push_back(std::move(shown));
    return boxes_.back().answer;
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

    const int answer = Answer({box->Name, box->Content(), box->ButtonCount(), box->ButtonAvailable(1),
                               box->ButtonCount() > 1 && box->ButtonAvailable(2)});
    script_->Click(box->Name, box->ButtonPicture(answer).Name);
    return true;
}
