#include "trade/Screen_MissionScreenMoveable.h"

#include "trade/MissionStatusWindow.h"

TForm40* Form40 = nullptr;

TForm40::TForm40() : Form("Form40", 320, 260)
{
    SetCaption("Mission");
    SetBorder(FormBorder::TitleBar);
    SetStayOnTop(true);
}

void HideMissionStatusWindow()
{
    if (Form40 != nullptr) Form40->Hide();
}

bool MissionStatusWindowVisible()
{
    return Form40 != nullptr && Form40->Visible();
}
