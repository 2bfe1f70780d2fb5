/*
 * Lays out a one-button announcement with two title lines over a picture and a text. The click
 * opens Message5CloseAllowed and closes the box, but leaves the highlight as it is.
 */
#include "shell/Screen_Message5.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "state/Variables.h"

TFMessage5* FMessage5 = nullptr;

TFMessage5::TFMessage5()
    : MessageBoxForm("FMessage5", 305, 466, {.closeLock = &Message5CloseAllowed, .restoreOnClick = false})
{
    AddFrame();
    Topic = AddTopic("Topic", {12, 8, 281, 24});
    Label1 = AddBodyText("Label1", {12, 34, 281, 20});
    Label1->SetAlignment(TextAlign::Centre);
    Image1 = AddImage("Image1", {45, 60, 215, 201});
    Image1->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    LabelText = AddBodyText("LabelText", {16, 268, 273, 134});
    // Image10 and Image5 together cover the form, 406 + 60 = 466, and lie under the button, so a
    // move over the form beside it takes the highlight away.
    AddUnhighlightArea("Image10", {0, 0, 305, 406});
    AddUnhighlightArea("Image5", {0, 406, 305, 60});
    Interface6 = AddButton("Interface6", {52, 412, 200, 44}, "EncounterScreen_06.jpg", "EncounterScreenHIGHLIGHT_06.jpg");
    Label2 = AddButtonCaption("Label2", Interface6->Bounds(), "Continue", 1);
    // Takes the tag by reference, so it must follow the AddButton that creates the picture.
    KeepHoverStateIn(Interface6->Tag);
}

BoxContent TFMessage5::Content() const
{
    return {.topic = CaptionOf(Topic),
            .topic2 = CaptionOf(Label1),
            .text = CaptionOf(LabelText),
            .picture = PictureOf(Image1)};
}
