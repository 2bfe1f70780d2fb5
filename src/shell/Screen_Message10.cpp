/*
 * Builds a yes/no box in which each answer is a stack of controls: a standard button, a picture
 * button over it, a caption and a transparent image on top. All four lead to ButtonClick with the
 * same number, 1 or 2, which goes into Message10Answer before the box closes. The left half shows
 * the picture, the right half the texts and both stacks.
 */
#include "shell/Screen_Message10.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Button.h"
#include "shell/Screen_MessageBoxScreens.h"

#include <utility>

TFMessage10* FMessage10 = nullptr;

namespace {
constexpr const char* MarriageBenefits =
    "Marriage offers a couple of benefits to the adventurer. Beside a home to return to after months of travelling "
    "in a spaceship, you can have children. Furthermore her father - a mighty governor - will for always be in your "
    "debt.";
constexpr Rect YesBounds{320, 440, 138, 46};
constexpr Rect NoBounds{474, 440, 138, 46};
constexpr int HoverInset = 4;

// Takes the inset off every side, so width and height lose it twice: {320, 440, 138, 46} becomes
// {324, 444, 130, 38}.
constexpr Rect Inset(const Rect& r)
{
    return {r.x + HoverInset, r.y + HoverInset, r.w - 2 * HoverInset, r.h - 2 * HoverInset};
}
} // namespace

TFMessage10::TFMessage10()
    : MessageBoxForm("FMessage10", 624, 504, {.answer = &Message10Answer, .sound = false, .restoreOnClick = false})
{
    AddFrame();
    Interface1 = AddUnhighlightArea("Interface1", {0, 0, 312, 504});
    Interface2 = AddUnhighlightArea("Interface2", {312, 0, 312, 504});
    Image1 = AddImage("Image1", {12, 55, 292, 394});
    Image1->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    Label1 = AddTopic("Label1", {320, 16, 292, 28});
    Label2 = AddBodyText("Label2", {320, 54, 292, 170});
    Label3 = AddBodyText("Label3", {320, 236, 292, 150});
    Label3->SetCaption(MarriageBenefits);
    Button1 = Add<Button>("Button1", YesBounds);
    Button1->SetCaption("Yes");
    Button2 = Add<Button>("Button2", NoBounds);
    Button2->SetCaption("No");
    // Buttons are numbered in the order added, so Interface3 has to come before Interface4 for
    // "Yes" to be 1.
    Interface3 = AddButton("Interface3", YesBounds, "MarriageInfo_03.jpg", "MarriageInfo_03b.jpg");
    Interface4 = AddButton("Interface4", NoBounds, "MarriageInfo_04.jpg", "MarriageInfo_04b.jpg");
    // Over the picture buttons' edges the highlight goes; the areas inside them catch it.
    BindUnhighlight(*Interface3);
    // Has to follow AddButton, which first binds the picture to its button.
    BindUnhighlight(*Interface4);
    Label4 = AddButtonCaption("Label4", Inset(YesBounds), "Yes", 1);
    Label5 = AddButtonCaption("Label5", Inset(NoBounds), "No", 2);
    Image2 = AddImage("Image2", Inset(YesBounds));
    Image3 = AddImage("Image3", Inset(NoBounds));
    for (auto [control, button] : {std::pair<Control*, int>{Button1, 1}, {Button2, 2}, {Image2, 1}, {Image3, 2}})
        BindToButton(*control, button);
}

BoxContent TFMessage10::Content() const
{
    // The options are read from Button1 and Button2, not from Label4 and Label5, and the fixed
    // text of Label3 is left out.
    return {.topic = CaptionOf(Label1),
            .text = CaptionOf(Label2),
            .picture = PictureOf(Image1),
            .options = {Button1->Caption(), Button2->Caption()}};
}
