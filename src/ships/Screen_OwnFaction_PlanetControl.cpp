#include "ships/Screen_OwnFaction_PlanetControl.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "ships/OwnFaction.h"
#include "state/Variables.h"
#include "state/records/FactionRecord.h"
#include "state/records/SystemRecord.h"
#include "travel/TargetDescription.h"

#include <string>

TForm45* Form45 = nullptr;

namespace {

std::string SystemName(int32_t system)
{
    return system >= 1 && system <= LastSystem ? SystemNames[system][Sys::TextName] : "-";
}

int OwnSystemCount()
{
    int count = 0;
    for (int32_t system = 1; system <= LastSystem; ++system)
        if (StarSystems[system][Sys::Exists] > 0 && StarSystems[system][Sys::Owner] == Fac::OwnFaction) ++count;
    return count;
}

} // namespace

TForm45::TForm45() : MessageBoxForm("Form45", 400, 260, {})
{
    AddFrame();
    Topic = AddTopic("Topic", {16, 16, 368, 28});
    Topic->SetCaption("Manage space system");
    FactionLabel = AddBodyText("FactionLabel", {24, 56, 352, 60});
    SystemLabel = AddBodyText("SystemLabel", {24, 120, 352, 50});
    Image* button = AddButton("Interface11", {100, 190, 200, 44}, "Message1Int_06.jpg", "Message1Int_06_Highlighted.jpg");
    AddButtonCaption("Label55", button->Bounds(), "Close", 1);
}

BoxContent TForm45::Content() const
{
    return {.topic = CaptionOf(Topic), .text = CaptionOf(FactionLabel) + "\n" + CaptionOf(SystemLabel)};
}

void TForm45::Refresh()
{
    const TDataRow& own = Factions[Fac::OwnFaction];
    FactionLabel->SetCaption(FactionNames[Fac::OwnFaction][Fac::TextLongName] + "\nCapital: " +
                             SystemName(own[Fac::OwnCapital]) + "\nSystems: " + std::to_string(OwnSystemCount()));
    const bool known = ManagedSystem >= 1 && ManagedSystem <= LastSystem;
    SystemLabel->SetCaption(known ? SystemName(ManagedSystem) + "\n" +
                                        LocationClassText(StarSystems[ManagedSystem][Sys::Type])
                                  : std::string());
}

void ShowSystemManagement()
{
    Form45->Refresh();
    Form45->ShowModal();
}
