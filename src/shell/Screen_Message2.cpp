/*
 * Lays out a question with two options and stores the clicked one, 1 or 2, in Message2Answer. Each
 * caption label is also the gate of its button: while it is disabled, ButtonClick returns before
 * it writes an answer or opens the close lock.
 */
#include "shell/Screen_Message2.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/Variables.h"

TFMessage2* FMessage2 = nullptr;

TFMessage2::TFMessage2()
    : MessageBoxForm("FMessage2", 327, 454, {.closeLock = &Message2CloseAllowed, .answer = &Message2Answer})
{
    AddFrame();
    Topic = AddTopic("Topic", {12, 10, 303, 26});
    Image1 = AddImage("Image1", {58, 42, 210, 197});
    Image1->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    LabelText = AddBodyText("LabelText", {16, 246, 295, 134});
    AddUnhighlightArea("Image10", {0, 0, 327, 388});
    // Spans the whole button row, so it goes on before the buttons, which then lie above it.
    AddUnhighlightArea("Image3", {0, 388, 327, 66});
    AddUnhighlightArea("Image2", {158, 396, 11, 44});
    Interface6 = AddButton("Interface6", {12, 396, 146, 44}, "Message2Int_06.jpg", "Message2Int_06_Highlighted.jpg");
    Label1 = AddButtonCaption("Label1", Interface6->Bounds(), "Yes", 1);
    Interface7 = AddButton("Interface7", {169, 396, 146, 44}, "Message2Int_07.jpg", "Message2Int_07_Highlighted.jpg");
    Label2 = AddButtonCaption("Label2", Interface7->Bounds(), "No", 2);
    // Both gates come after the buttons, since GateButton looks up an entry that AddButton must
    // have made.
    GateButton(1, *Label1);
    GateButton(2, *Label2);
}

BoxContent TFMessage2::Content() const
{
    return {.topic = CaptionOf(Topic),
            .text = CaptionOf(LabelText),
            .picture = PictureOf(Image1),
            .options = {CaptionOf(Label1), CaptionOf(Label2)}};
}
