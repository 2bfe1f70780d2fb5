#include "ships/Screen_FleetCommand.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "ships/OwnFaction.h"
#include "state/Variables.h"
#include "state/records/SystemRecord.h"

TForm44* Form44 = nullptr;

TForm44::TForm44() : MessageBoxForm("Form44", 400, 220, {})
{
    AddFrame();
    Topic = AddTopic("Topic", {16, 16, 368, 28});
    Topic->SetCaption("Fleet command");
    SystemLabel = AddBodyText("SystemLabel", {24, 60, 352, 60});
    Image* button = AddButton("Interface1", {100, 150, 200, 44}, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg");
    AddButtonCaption("Label1", button->Bounds(), "Close", 1);
}

BoxContent TForm44::Content() const
{
    return {.topic = CaptionOf(Topic), .text = CaptionOf(SystemLabel)};
}

void ShowFleetCommand()
{
    const bool known = ManagedSystem >= 1 && ManagedSystem <= LastSystem;
    Form44->SystemLabel->SetCaption(known ? SystemNames[ManagedSystem][Sys::TextName] : std::string());
    Form44->ShowModal();
}
