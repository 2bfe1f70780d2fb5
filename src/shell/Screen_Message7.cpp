/*
 * Lays out a note of picture, text and one button, whose click opens Message7CloseAllowed and
 * closes the box. Having a single button, it answers 1 to both Enter and Escape.
 */
#include "shell/Screen_Message7.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_Look.h"
#include "state/Variables.h"

TFMessage7* FMessage7 = nullptr;

TFMessage7::TFMessage7()
    : MessageBoxForm("FMessage7", 464, 136, {.closeLock = &Message7CloseAllowed, .restoreOnClick = false})
{
    // A note without a title: its text starts at the top, where a band would lie empty.
    UseGlassGround(*this, TitleBand::None);
    AddFrame();
    Image1 = AddNotePicture();
    LabelText = AddBodyText("LabelText", {117, 12, 335, 70});
    // Covers the whole form but goes on before the button, which would otherwise lie under it.
    AddUnhighlightArea("Image2", {0, 0, 464, 136});
    Interface6 = AddButton("Interface6", {132, 88, 200, 38}, "CreditsReceivedScreen_06.jpg",
                           "CreditsReceivedScreenHIGHLIGHT_06.jpg");
    Label2 = AddButtonCaption("Label2", Interface6->Bounds(), "Continue", 1);
    KeepHoverStateIn(Interface6->Tag);
}

BoxContent TFMessage7::Content() const
{
    return {.text = CaptionOf(LabelText), .picture = PictureOf(Image1)};
}
