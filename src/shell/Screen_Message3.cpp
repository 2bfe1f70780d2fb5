/*
 * Holds a base layout of title, text and one button, sized from the client width, and the box that
 * adds an optional second text block to it. The block starts hidden, counts as content only while
 * visible and is hidden again by an answering click.
 */
#include "shell/Screen_Message3.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"

TFMessage3* FMessage3 = nullptr;

// Adds no button: a derived constructor must call AddContinueButton, or no key and no click can
// answer.
InformationBoxForm::InformationBoxForm(std::string name, int clientWidth, int clientHeight, uint8_t& closeLock)
    : MessageBoxForm(std::move(name), clientWidth, clientHeight, {.closeLock = &closeLock})
{
    AddFrame();
    Topic = AddTopic("Topic", {12, 10, clientWidth - 24, 26});
    LabelText = AddBodyText("LabelText", {16, 42, clientWidth - 32, 128});
}

void InformationBoxForm::AddContinueButton()
{
    // Centred in the client width: 304 gives x = (304 - 200) / 2 = 52.
    Interface2 = AddButton("Interface2", {(ClientWidth() - 200) / 2, 184, 200, 40}, "Message3Int_02.jpg",
                           "Message3Int_02_Highlighted.jpg");
    Label2 = AddButtonCaption("Label2", Interface2->Bounds(), "Continue", 1);
}

BoxContent InformationBoxForm::Content() const
{
    return {.topic = CaptionOf(Topic), .text = CaptionOf(LabelText)};
}

TFMessage3::TFMessage3() : InformationBoxForm("FMessage3", 304, 235, Message3CloseAllowed)
{
    // The block starts at y 112, inside the first text's area of 42 to 170, so a first text shown
    // with it must be short.
    LabelText2Line = AddShape("LabelText2Line", {16, 112, 272, 1});
    LabelText2Line->SetPen(ScreenLook::FrameColor, 1);
    LabelText2Line->Hide();
    LabelText2Header = AddBodyText("LabelText2Header", {16, 118, 272, 18});
    LabelText2Header->SetFontStyle(FontBold);
    LabelText2Header->Hide();
    LabelText2 = AddBodyText("LabelText2", {16, 138, 272, 36});
    LabelText2->Hide();
    AddUnhighlightArea("Image10", {0, 0, 304, 178});
    AddContinueButton();
}

BoxContent TFMessage3::Content() const
{
    BoxContent content = InformationBoxForm::Content();
    if (LabelText2->Visible()) content.text2 = CaptionOf(LabelText2Header) + "\n" + CaptionOf(LabelText2);
    return content;
}

void TFMessage3::Answered(int)
{
    LabelText2Line->Hide();
    LabelText2Header->Hide();
    LabelText2->Hide();
}
