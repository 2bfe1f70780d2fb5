/*
 * Lays out a text question without a picture and stores 1 or 2 in Message4Answer. Enter gives the
 * first button and Escape the second, through KeyAnswer in the base class.
 */
#include "shell/Screen_Message4.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_MessageBoxScreens.h"
#include "state/Variables.h"

TFMessage4* FMessage4 = nullptr;

TFMessage4::TFMessage4()
    : MessageBoxForm("FMessage4", 303, 235, {.closeLock = &Message4CloseAllowed, .answer = &Message4Answer})
{
    AddFrame();
    Topic = AddTopic("Topic", {12, 10, 279, 26});
    LabelText = AddBodyText("LabelText", {16, 42, 271, 130});
    // Covers the whole form and is added before the buttons, so it gets the mouse around them and
    // in the 11 pixels between them.
    AddUnhighlightArea("Image1", {0, 0, 303, 235});
    Interface2 = AddButton("Interface2", {12, 184, 134, 40}, "Message4Int_02.jpg", "Message4Int_02_Highlighted.jpg");
    Label1 = AddButtonCaption("Label1", Interface2->Bounds(), "Yes", 1);
    Interface3 = AddButton("Interface3", {157, 184, 134, 40}, "Message4Int_03.jpg", "Message4Int_03_Highlighted.jpg");
    Label2 = AddButtonCaption("Label2", Interface3->Bounds(), "No", 2);
}

BoxContent TFMessage4::Content() const
{
    return {.topic = CaptionOf(Topic), .text = CaptionOf(LabelText), .options = {CaptionOf(Label1), CaptionOf(Label2)}};
}
