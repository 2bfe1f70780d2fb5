#include "ships/Screen_Campaign.h"

#include "platform/Label.h"
#include "ships/Campaign.h"

#include <string>

TForm25* Form25 = nullptr;

TForm25::TForm25() : Form("Form25", 800, 600)
{
    Label8 = Add<Label>("Label8", {40, 40, 120, 24});
    Label9 = Add<Label>("Label9", {240, 40, 120, 24});
}

void ShowSiegeStrengths(int32_t attacker, int32_t defender)
{
    Form25->Label8->SetCaption(std::to_string(attacker));
    Form25->Label9->SetCaption(std::to_string(defender));
}
