#include "headless/BoxRecorder.h"

#include "headless/CrewStandIn.h"
#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/ScriptedEventSource.h"
#include "shell/Screen_MessageBoxScreens.h"

#include <utility>

namespace {
constexpr int Continue = 1;
constexpr int No = 2;
}

// The award ceremony as a box of its own, with no uniform composed for it.
class BoxRecorder::Ceremonies final : public CrewStandIn {
public:
    explicit Ceremonies(BoxRecorder& recorder) : recorder_(recorder) {}

    void PresentAward(const Award& award) override
    {
        recorder_.Answer({"Form42",
                          {.topic = award.heading,
                           .topic2 = award.nameLine1 + " " + award.nameLine2,
                           .text = award.citation,
                           .picture = award.medal.empty() ? award.background : award.medal}});
    }
    void ComposePromotionUniform() override {}

private:
    BoxRecorder& recorder_;
};

BoxRecorder::BoxRecorder(ScriptedEventSource& script) : script_(&script)
{
    script_->SetIdlePolicy([this](ScriptedEventSource&) { return Respond(); });
}

BoxRecorder::BoxRecorder()
    : script_(nullptr), found_(InstallShellView(this)), ceremonies_(std::make_unique<Ceremonies>(*this))
{
}

ShellView& BoxRecorder::Found() const
{
    static ShellView nothing;
    return found_ ? *found_ : nothing;
}

BoxRecorder::~BoxRecorder()
{
    if (script_) {
        script_->SetIdlePolicy(nullptr);
        return;
    }
    ceremonies_.reset();
    InstallShellView(found_);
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

void BoxRecorder::ShowInformation(const std::string& topic, const std::string& text)
{
    Answer({"FMessage3", {.topic = topic, .text = text}});
}

bool BoxRecorder::AskYesNo(const std::string& topic, const std::string& text)
{
    Message4Answer = Answer({"FMessage4", {.topic = topic, .text = text, .options = {"Yes", "No"}}, 2});
    return Message4Answer == 1;
}

void BoxRecorder::ShowPictureMessage(const std::string& picture, const std::string& topic, const std::string& text)
{
    Answer({"FMessage1", {.topic = topic, .text = text, .picture = picture}});
}

void BoxRecorder::ShowEncounterMessage(const std::string& picture, const std::string& topic,
                                       const std::string& shipLine, const std::string& text)
{
    Answer({"FMessage5", {.topic = topic, .topic2 = shipLine, .text = text, .picture = picture}});
}

void BoxRecorder::ShowLootMessage(const std::string& picture, const std::string& text)
{
    Answer({"FMessage7", {.text = text, .picture = picture}});
}

void BoxRecorder::ShowExperienceMessageWithPicture(const std::string& picture, const std::string& text)
{
    Answer({"FMessage6", {.text = text, .picture = picture}});
}

int32_t BoxRecorder::AskWithPicture(const std::string& picture, const std::string& topic, const std::string& text,
                                    const std::string& first, const std::string& second)
{
    const BoxContent content{.topic = topic, .text = text, .picture = picture, .options = {first, second}};
    Message2Answer = Answer({"FMessage2", content, 2, first != OptionNotOffered, second != OptionNotOffered});
    return Message2Answer;
}

int32_t BoxRecorder::AskWithLargePicture(const std::string& picture, const std::string& title, const std::string& text,
                                         const std::string& first, const std::string& second)
{
    const BoxContent content{.topic = title, .text = text, .picture = picture, .options = {first, second}};
    Message10Answer = Answer({"FMessage10", content, 2});
    return Message10Answer;
}

void BoxRecorder::FillNewsBox(const std::string& picture, const std::string& topic, const std::string& topic2,
                              const std::string& text)
{
    filledNews_ = {.topic = topic, .topic2 = topic2, .text = text, .picture = picture};
}

void BoxRecorder::ShowNewsBox() { Answer({"FMessage8", filledNews_}); }

void BoxRecorder::ShowNewsBoxWithScore(const std::string& /*score*/) { Answer({"FMessage8", filledNews_}); }

std::optional<int32_t> BoxRecorder::AnswerStoryPage(const BoxRequest& page) { return Answer(page); }

bool BoxRecorder::ChooseSavedGameFile(FileDialogKind kind, const std::filesystem::path& folder,
                                      std::filesystem::path& chosen)
{
    return Found().ChooseSavedGameFile(kind, folder, chosen);
}

void BoxRecorder::PauseTimersForSavedGame() { Found().PauseTimersForSavedGame(); }

void BoxRecorder::ResumeTimersForSavedGame() { Found().ResumeTimersForSavedGame(); }
