/*
 * Lays out a wide one-button box in two columns: a title over a picture on the left, a headline
 * over a text on the right. A rule and a score line wait hidden below the text. Content returns
 * the two titles, the text and the picture, but not the score.
 */
#include "shell/Screen_Message8.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"

TFMessage8* FMessage8 = nullptr;

TFMessage8::TFMessage8()
    : MessageBoxForm("FMessage8", 543, 349, {.closeLock = &Message8CloseAllowed, .restoreOnClick = false})
{
    AddFrame();
    Topic = AddTopic("Topic", {12, 10, 215, 24});
    Interface3 = AddImage("Interface3", {12, 40, 215, 201});
    Interface3->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    Interface3->SetProportional(true);
    Interface3->SetCenter(true);
    Topic2 = AddTopic("Topic2", {239, 10, 292, 24});
    LabelText = AddBodyText("LabelText", {243, 42, 286, 198});
    // Fits under the text, which ends at 42 + 198 = 240; the score line then runs from 254 to 278,
    // above the button row at 287.
    RetirementScreen_Line = AddShape("RetirementScreen_Line", {243, 248, 286, 2});
    RetirementScreen_Line->SetBrush(ScreenLook::TitleColor);
    RetirementScreen_Line->SetPen(ScreenLook::TitleColor, 0);
    // The box does not override Answered, so a click leaves the rule and score line as they are;
    // whoever shows them must hide them.
    RetirementScreen_Line->Hide();
    RetirementScreen_ScoreText = AddTopic("RetirementScreen_ScoreText", {243, 254, 286, 24});
    RetirementScreen_ScoreText->Hide();
    AddUnhighlightArea("Image1", {0, 0, 543, 287});
    AddUnhighlightArea("Interface6", {0, 287, 171, 62});
    AddUnhighlightArea("Interface8", {372, 287, 171, 62});
    Interface7 = AddButton("Interface7", {171, 293, 201, 44}, "FlaggedCriminalScreen_07.jpg",
                           "FlaggedCriminalScreen_07_Highlighted.jpg");
    Label2 = AddButtonCaption("Label2", Interface7->Bounds(), "Continue", 1);
}

BoxContent TFMessage8::Content() const
{
    return {.topic = CaptionOf(Topic),
            .topic2 = CaptionOf(Topic2),
            .text = CaptionOf(LabelText),
            .picture = PictureOf(Interface3)};
}
