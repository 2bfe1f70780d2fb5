/*
 * Lays out a 328 by 455 box around one numbered button and opens Message1CloseAllowed when it is
 * clicked. The constructor only places controls; hovering, clicking and closing run in
 * MessageBoxForm. Content reads back the captions and picture the controls hold at that moment.
 */
#include "shell/Screen_Message1.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "state/Variables.h"

TFMessage1* FMessage1 = nullptr;

TFMessage1::TFMessage1() : MessageBoxForm("FMessage1", 328, 455, {.closeLock = &Message1CloseAllowed})
{
    AddFrame();
    Topic = AddTopic("Topic", {12, 10, 304, 26});
    Image1 = AddImage("Image1", {59, 42, 210, 197});
    Image1->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    LabelText = AddBodyText("LabelText", {16, 248, 296, 140});
    AddUnhighlightArea("Image10", {0, 0, 328, 392});
    // The side strips end where the button starts, at x 64, and resume at 264, which is 64 + 200.
    AddUnhighlightArea("Image3", {0, 392, 64, 63});
    AddUnhighlightArea("Image4", {264, 392, 64, 63});
    Interface6 = AddButton("Interface6", {64, 398, 200, 44}, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg");
    Label2 = AddButtonCaption("Label2", Interface6->Bounds(), "Continue", 1);
}

BoxContent TFMessage1::Content() const
{
    return {.topic = CaptionOf(Topic), .text = CaptionOf(LabelText), .picture = PictureOf(Image1)};
}
