#include "trade/Screen_MissionScreenMoveable.h"

TForm40* Form40 = nullptr;

TForm40::TForm40() : Form("Form40", 320, 260)
{
    SetCaption("Mission");
    SetBorder(FormBorder::TitleBar);
    SetStayOnTop(true);
}
