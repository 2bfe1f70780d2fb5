// What the outpost screen shows and what its buttons do; the rules behind them are in
// ships/PirateOutpost.
#include "ships/Screen_PirateOutpost.h"
#include "ships/Screen_ShipScreenCalls.h"

#include "audio/SoundService.h"
#include "crew/Screen_CrewHiring.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ships/ShipScreensService.h"
#include "state/GameData_Economy.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/LocationRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"
#include "trade/TradeDisplay.h"
#include "trade/TradeScreensService.h"

#include <string>

namespace {

// The texts of the owner's layout and of the offer sit in different places.
struct TextPlaces {
    // In this order the places go to Label8, Label5, Label15, Label13 and Label17; the tables
    // below rely on it.
    Rect heading, line, text, price, trademark;
};
// Price and trademark are left empty because the owner's layout hides both labels and never
// applies these two places.
constexpr TextPlaces OwnerPlaces{{20, 168, 360, 20}, {20, 194, 360, 20}, {20, 218, 360, 40}, {}, {}};
// The price (206) sits between the line (184) and the text (240), although it comes later in the
// struct. The trademark starts at 326, just past the text's right edge at 320.
constexpr TextPlaces OfferPlaces{
    {20, 160, 360, 20}, {20, 184, 360, 20}, {20, 240, 300, 40}, {20, 206, 360, 28}, {326, 240, 54, 20}};

std::string Price(int32_t amount) { return "$ " + FormatMoney(amount); }

// Switches the whole form between its two states. Every enabled or visible flag is set on both
// paths, so the function can run again right after a purchase and leaves nothing over from the
// offer.
void ShowOwnership(TForm41& form, bool owned)
{
    const TextPlaces& places = owned ? OwnerPlaces : OfferPlaces;
    form.Label18->SetEnabled(owned);
    for (int r = 1; r <= OutpostActivityCount; ++r) form.BribeLabel[r]->SetEnabled(owned);
    form.Label19->SetEnabled(!owned);
    form.Edit1->SetEnabled(owned);
    form.Label8->SetBounds(places.heading);
    form.Label5->SetBounds(places.line);
    form.Label15->SetBounds(places.text);
    form.Label13->SetVisible(!owned);
    form.Label17->SetVisible(!owned);
    if (owned) {
        form.Label8->SetCaption("Welcome!");
        form.Label5->SetCaption("You are the owner of this outpost.");
        form.Label15->SetCaption("In order to keep it running make sure you pay your debts!");
        // The owner's path ends here; what follows would overwrite its texts with those of the
        // offer.
        return;
    }
    form.Label13->SetBounds(places.price);
    form.Label17->SetBounds(places.trademark);
    form.Label8->SetCaption("Great offer!");
    form.Label5->SetCaption("Your very own hideout && home for");
    form.Label15->SetCaption("...because your home is your castle...\"");
}

void ShowActivities(TForm41& form, int32_t system, int32_t systemType)
{
    for (int r = 1; r <= OutpostActivityCount; ++r) {
        const auto activity = static_cast<OutpostActivity>(r);
        // One number decides both picture and text. With 3 days left, activity 1 shows
        // "PirateHideout_Action1.jpg" and "(3 turns)"; with 0 it shows
        // "PirateHideout_Action1g.jpg" and its price.
        const int32_t daysLeft = OutpostActivityDaysLeft(activity, system);
        form.ActionPic[r]->SetPicture(OutpostActivityPicture(activity, daysLeft > 0));
        form.PriceLabel[r]->SetCaption(daysLeft > 0 ? "(" + std::to_string(daysLeft) + " turns)"
                                                    : Price(OutpostActivityPrice(activity, systemType)));
    }
}

} // namespace

std::string OutpostActivityPicture(OutpostActivity activity, bool running)
{
    return "PirateHideout_Action" + std::to_string(int(activity)) + (running ? ".jpg" : "g.jpg");
}

// Reads everything anew from the game state and keeps nothing of its own, so it may be called
// after any change, whether or not the window is open.
void ShipScreenCalls::RefreshPirateOutpost()
{
    TForm41& form = *Form41;
    const int32_t s = OutpostSystem();
    const int32_t type = StarSystems[s][Sys::Type];
    // A reference to the stored name, not a copy: the title and the field are both compared with
    // and filled from the current record.
    const std::string& codeName = LocationTexts[s][OutpostLocation()][Loc::TextCodeName];
    form.Label1->SetCaption(codeName);
    // Setting the same text again would move the caret of a name being typed to its end.
    if (form.Edit1->Text() != codeName) form.Edit1->SetText(codeName);
    form.Label3->SetCaption(SystemNames[s][Sys::TextName]);
    form.Label16->SetCaption(FormatMoney(GetHideoutWeeklyCost(type)) + "$ / week");
    form.Label12->SetCaption(FormatMoney(Locations[s][OutpostLocation()][Loc::Balance]) + "$");
    form.Label13->SetCaption(Price(GetHideoutPrice(type)));
    ShowActivities(form, s, type);
    ShowOwnership(form, OutpostOwned());
}

void ShipScreenCalls::EnterPirateOutpost()
{
    // The labels are filled before the window appears. If the player's ship is no longer in play,
    // they are still refreshed but the window stays shut.
    ShipScreens().RefreshPirateOutpost();
    if (PlayerShip[Ship::InPlay] != 0) Form41->ShowModal();
}

bool ShipScreenCalls::PirateHideoutScreenVisible() const { return Form41->Visible(); }

// Closes the window from outside without the sound and without LeavePirateOutpost, which only the
// "Leave outpost" button runs. Does nothing if the window is not visible.
void ShipScreenCalls::ClosePirateOutpost()
{
    if (ShipScreens().PirateHideoutScreenVisible()) Form41->Close();
}

// A trade window that made way for the outpost comes back.
void TForm41::FormActivate() { TradeScreens().BringBackTradeWindowSetAside(); }

void TForm41::Button11Click(Control&) { PayOutpostDebts(); }

void TForm41::Button12Click(Control&) { BuyPirateOutpost(); }

void TForm41::Button1Click(Control&) { ExploreOutpost(); }

void TForm41::Button3Click(Control&)
{
    HideAtOutpost();
    ShipScreens().RefreshPirateOutpost();  // the days spent in hiding may have brought the weekly costs
}

void TForm41::Button4Click(Control&)
{
    PlayButtonSound();
    ShowCrewHiring();
}

// Works as a switch: the first press opens the trade window, the next one closes it.
void TForm41::Button5Click(Control&)
{
    PlayButtonSound();
    // A quantity of 0 is replaced by the first step before the trade window opens; a quantity
    // already chosen is kept.
    if (TradeQuantity == 0) TradeQuantity = TradeQuantitySteps[1];
    if (TradeScreens().TradeWindowVisible()) {
        TradeScreens().CloseTradeWindow();
        PlayCloseWindowSound();
        return;
    }
    TradeScreens().ShowTradeWindow();
    PlayOpenWindowSound();
}

void TForm41::Button9Click(Control&)
{
    // The window closes only if AttackPirateOutpost returns true; otherwise the captain stays at
    // the outpost with the window as it was.
    if (AttackPirateOutpost()) Close();
}

void TForm41::Button2Click(Control&)
{
    PlayCloseWindowSound();
    // Leaving is carried out while the window is still open, and the window closes after it.
    LeavePirateOutpost();
    Close();
}

void TForm41::Button6Click(Control&) { StartOutpostActivity(OutpostActivity::Piracy); }
void TForm41::Button7Click(Control&) { StartOutpostActivity(OutpostActivity::Blackmailing); }
void TForm41::Button8Click(Control&) { StartOutpostActivity(OutpostActivity::Drosking); }
void TForm41::Button10Click(Control&) { StartOutpostActivity(OutpostActivity::Supressing); }

void TForm41::Edit1Change(Control&)
{
    // For an outpost that is not owned, a change of the field's text is ignored, so filling the
    // field from the refresh cannot rename it.
    if (!OutpostOwned()) return;
    RenamePirateOutpost(Edit1->Text());
    // Carries the new name into the title while the owner is still typing.
    ShipScreens().RefreshPirateOutpost();
}
