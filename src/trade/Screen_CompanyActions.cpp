// What the buttons of the company screen do: each asks the company's rules (trade/CompanyDealings.h)
// and shows their answer.
#include "trade/Screen_Company.h"

#include "audio/SoundService.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "shell/MessageBoxService.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "trade/CompanyDealings.h"
#include "trade/TradeScreensService.h"
#include "travel/TravelScreenService.h"

void TForm31::Tell(const CompanyAnswer& answer)
{
    if (answer.changed) RefreshCompanyScreen();
    if (answer.holdChanged) DrawSystemView(0, PlayerShip[Ship::System]);
    ShowBox(answer);
}

void TForm31::ShowBox(const CompanyAnswer& answer)
{
    if (!answer.topic.empty()) ShellScreens().ShowInformation(answer.topic, answer.text);
}

void TForm31::Button10Click(Control&)
{
    PlayButtonSound();
    Tell(UnloadCompanyResources());
    RefreshCompanyScreen();
}

void TForm31::Button9Click(Control&)
{
    PlayButtonSound();
    Tell(LoadCompanyProducts());
}

// Paying debts and withdrawing tell first and show the new balance once the box is closed.
void TForm31::Button1Click(Control&)
{
    ShowBox(PayCompanyDebts());
    RefreshCompanyScreen();
}

void TForm31::Button2Click(Control&)
{
    ShowBox(WithdrawCompanyRevenue());
    RefreshCompanyScreen();
}

void TForm31::UpgradeClick(int32_t level)
{
    Tell(UpgradeCompany(level));
}

void TForm31::Button4Click(Control&)
{
    if (!EndCompanyBusiness()) return;
    TradeScreens().RefreshPlanetScreen();
    Close();
}

void TForm31::Button6Click(Control&)
{
    PlayButtonSound();
    Close();
}

void TForm31::TickboxMouseDown(int box)
{
    SwitchCompanyAutomation(box);
    PlayButtonSound();
    ShowTickboxes();
}

void TForm31::Edit1Change(Control&)
{
    RenameCompany(Edit1->Text());
    Label1->SetCaption(Edit1->Text());
    GetCompanyDescription();
}

// The trade window that made way for the company comes back.
void TForm31::FormActivate()
{
    TradeScreens().BringBackTradeWindowSetAside();
}
