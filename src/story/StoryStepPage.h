// What the story screen shows for a background story step: its picture, one wording of each of its
// paragraphs and its answers with the cost of the first.
#pragma once

#include "state/Variables.h"
#include "story/StoryScreenService.h"

#include <cstdint>
#include <string>

// The picture of kind [50] of the step, at the place of the player's ship; the player's portrait
// for an unknown kind.
std::string StoryStepPicture(const TDataRow& step, const TTableTextRow& texts);

// One wording of a paragraph table row: a random one among the entries 0..10 that hold more than
// blanks, entry 0 when none does; "" when the choice is empty or a single blank.
std::string ChooseStoryWording(const TTextRow& wordings);
std::string ChooseStoryWording(const TTableTextRow& wordings);

// The price of the first answer when it is paid ([20] = 1): [22], at least 1; else 0.
int32_t StoryAnswerCost(const TDataRow& step);

// The label of an answer as the story screen offers it: "N/A" (not offered) for an empty or blank one.
std::string OfferedAnswer(const std::string& label);
// The label with the price of a paid answer; an answer not offered shows no price.
std::string PricedAnswer(const std::string& label, int32_t cost);

// Shows the page and returns the answer chosen. A page that offers no answer could never be left:
// it gets a "Continue" that answers nothing (0).
int32_t AskStoryPage(StoryScreenPage page);

// The whole page of step (chapter, step), both numbers in range. Equal answer labels make one
// button; the paid first answer shows its price.
StoryScreenPage ComposeStoryPage(int32_t chapter, int32_t step);
