#include "ships/Screen_Campaign.h"

#include "platform/Label.h"

TForm25* Form25 = nullptr;

TForm25::TForm25() : Form("Form25", 800, 600)
{
    Label8 = Add<Label>("Label8", {40, 40, 120, 24});
    Label9 = Add<Label>("Label9", {240, 40, 120, 24});
}
