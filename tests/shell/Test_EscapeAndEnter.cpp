// Escape leaves a screen as its close, back or leave button would, and Enter on the name screen
// continues with the name typed.
#include "travel/TravelScreenTestSupport.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Geometry.h"
#include "ships/Screen_Governor.h"
#include "ships/Screen_ShipEquipment.h"
#include "ships/Screen_ShipPurchase.h"
#include "shell/Screen_Settings.h"
#include "shell/Screen_SelectName.h"
#include "simulation/NewCaptain.h"
#include "state/Variables.h"
#include "trade/Screen_Bank.h"

#include <string>

namespace {

class EscapeAndEnter : public TravelScreenTest {};

TEST_F(EscapeAndEnter, EscapeClosesAScreenAsItsCloseButtonWould)
{
    StartOn(1024, 768);
    ASSERT_TRUE(StartNewGameHeadless({}).Ok());
    PlaySoundEffects = 0;
    for (Form* screen : std::initializer_list<Form*>{Form29, Form32, Form12, Form16, Form19}) {
        SCOPED_TRACE(screen->Name);
        script.Key(Keys::Escape);
        screen->ShowModal();
        EXPECT_FALSE(screen->Visible());
    }
}

TEST_F(EscapeAndEnter, EnterOnTheNameScreenContinuesWithTheNameTyped)
{
    StartOn(1024, 768);
    PlaySoundEffects = 0;
    script.Click("Form5", "Edit1").Type("Ada").Key(Keys::Return);
    Form5->ShowModal();
    EXPECT_FALSE(Form5->Visible());
    EXPECT_EQ(PlayerName, "Ada");
}

} // namespace
