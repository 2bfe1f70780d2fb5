/*
 * Turns a story page's raw answer captions into the buttons of a box. Each caption passes through
 * AnswerCaption before AnswerOffered tests it, because a single blank would count as offered
 * there.
 */
#include "story/StoryPage.h"

namespace {
constexpr const char* NotOffered = "N/A";
constexpr const char* ContinueAnswer = "Continue";
}

std::string AnswerCaption(const std::string& caption)
{
    return caption.empty() || caption == " " ? NotOffered : caption;
}

bool AnswerOffered(const std::string& caption) { return !caption.empty() && caption != NotOffered; }

std::string FirstAnswerCaption(const StoryScreenPage& page)
{
    const bool unanswerable =
        !AnswerOffered(AnswerCaption(page.firstAnswer)) && !AnswerOffered(AnswerCaption(page.secondAnswer));
    return unanswerable ? ContinueAnswer : page.firstAnswer;
}

// With only the second answer offered, options holds that one entry, so the two closing flags tell
// which answers exist.
BoxRequest StoryPageBox(const StoryScreenPage& page)
{
    const std::string first = AnswerCaption(FirstAnswerCaption(page));
    const std::string second = AnswerCaption(page.secondAnswer);
    BoxContent content{.topic = page.title, .text = page.text, .picture = page.picture};
    for (const std::string& answer : {first, second})
        if (AnswerOffered(answer)) content.options.push_back(answer);
    return {"Form38", content, 2, AnswerOffered(first), AnswerOffered(second)};
}
