#include "travel/Screen_Travel.h"

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/MessageBoxes.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "state/Variables.h"
#include "state/records/MissionRecord.h"
#include "trade/Screen_MissionScreenMoveable.h"
#include "travel/TravelRedraw.h"
#include "state/records/NewsRecord.h"

#include <string>

Form* Form2 = nullptr;
Form* Form2_Big = nullptr;

namespace {

std::string NewsTopic(int32_t type)
{
    switch (type) {
    case NewsType::Need:
    case NewsType::Surplus:
    case NewsType::PiratesAttack:
    case NewsType::Patrols:
    case NewsType::ContrabandPeak:
    case NewsType::Plunder: return "Trade news!";
    case NewsType::CrimeNetwork: return "Rumors!";
    case NewsType::Durerizis: return "Durerizi News!";
    default: break;
    }
    if ((type >= NewsType::WarDeclared && type <= NewsType::AttackRepelled) ||
        (type >= NewsType::PirateSuppression && type <= NewsType::DefectionToCrimeBoss))
        return "War news!";
    if (type >= NewsType::Bankruptcy && type <= NewsType::EmperorOverthrown) return "News!";
    return "";
}

} // namespace

bool TravelScreenVisible()
{
    return (Form2 != nullptr && Form2->Visible()) || (Form2_Big != nullptr && Form2_Big->Visible());
}

void ShowNewsItem(int32_t newsIndex)
{
    if (newsIndex < 1 || newsIndex > LastNewsItem) return;
    FMessage8->Interface3->SetPicture(NewsPicture());
    FMessage8->Topic2->SetCaption(NewsHeadlines[newsIndex]);
    // An unknown type shows an empty box rather than the previous item's words.
    FMessage8->LabelText->SetCaption(DescribeNewsItem(newsIndex));
    FMessage8->Topic->SetCaption(NewsTopic(NewsItems[newsIndex][News::Type]));
    if (TravelScreenVisible()) FMessage8->ShowModal();
}

void RefreshMissionStatusWindow()
{
    if (LargeLayout == 1)
        PlaceMissionCursorBig();
    else
        PlaceMissionCursor();
}

void OpenMissionScreen()
{
    if (ActiveMission[Mission::Present] <= 0 || Form40 == nullptr) return;
    if (Form40->Visible()) {
        Form40->Hide();
    } else {
        Form40->Show();
        Form40->BringToFront();
    }
    RefreshMissionStatusWindow();
}
