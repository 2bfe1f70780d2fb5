/*
 * Builds the bank window and keeps its words in step with the player's loan, bonds and rank. The
 * constructor lays out empty labels and the buttons; RefreshBankScreen then fills them from the
 * player's record and the current offer. A button press calls a bank function and hands its answer
 * to Tell, which refreshes the figures when the deal went through and then shows the answer. The
 * loan terms and the decision to accept or refuse come from those bank functions, so the handlers
 * here hold no money rules.
 */
#include "trade/Screen_Bank.h"

#include "audio/SoundService.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/MessageBoxService.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "state/Money.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "trade/Bank.h"

#include <algorithm>
#include <string>

int32_t BankHoverState = 0;
// RefreshBankScreen uses this pointer without a test, so the form has to exist before the first
// refresh.
TForm32* Form32 = nullptr;

namespace {

// With its title bar as tall as the planet screen it opens over, which it covers whole.
constexpr int WindowWidth = 800, WindowHeight = 600 - Form::TitleBarHeight, HeaderHeight = 48;
constexpr int TextLeft = 30, TextWidth = 500, ButtonLeft = 560, ButtonWidth = 210, ButtonHeight = 50;
constexpr Rect CreditsBounds{TextLeft, 60, TextWidth, 22};
constexpr Rect LoanHeadingBounds{TextLeft, 96, TextWidth, 20};
constexpr Rect SmallOfferBounds{TextLeft, 120, TextWidth, 40};
constexpr Rect LargeHeadingBounds{TextLeft, 176, TextWidth, 20};
constexpr Rect LargeOfferBounds{TextLeft, 200, TextWidth, 40};
// Reaches from 116 to 246 and so spans the small offer, the large heading and the large offer (120
// to 240). Showing the panel replaces the offers with the running loan; moving an offer means
// moving this too.
constexpr Rect LoanPanelBounds{TextLeft - 10, 116, TextWidth + 20, 130};
constexpr int LoanTitleBand = 30;  // under what the player owes
constexpr Rect BondHeadingBounds{TextLeft, 290, TextWidth, 20};
constexpr Rect BondOfferBounds{TextLeft, 314, TextWidth, 40};
// The three bond lines start at 370, 394 and 418.
constexpr int BondFiguresTop = 370, BondFigurePitch = 24;
constexpr int SmallLoanTop = 116, LargeLoanTop = 196, BuyBondsTop = 310, SellBondsTop = 370, LeaveTop = 500;

std::string DescribeLoan(const BankLoan& loan, const char* currency)
{
    return "\"We lend you " + std::string(currency) + " " + FormatMoney(loan.get) + " if you pay us " + currency +
           " " + FormatMoney(loan.owe) + " in " + std::to_string(loan.days) + " turns.\"";
}

// Levels start at -1, hence the shift by one: -1 reads "Unknown yet", 0 "None" and 4 "Decisive".
// Anything above 4 stays "Decisive" and anything below -1 is unknown, so the index stays within
// the six words.
const char* BondEffect(int32_t level)
{
    constexpr const char* Effects[] = {"Unknown yet", "None", "Low", "Good", "Great", "Decisive"};
    return level < -1 ? "Unknown yet" : Effects[std::min(level, 4) + 1];
}

// These numbers are the values BankHoverState takes. They differ from the control numbers in the
// button table, which name the controls and pick the picture files.
enum Item { LargeLoanOrRepay = 1, SmallLoan, Leave, BuyBonds, SellBonds };

constexpr Rect ButtonAt(int top)
{
    return {ButtonLeft, top, ButtonWidth, ButtonHeight};
}

// Control 6 gives "BankScreen_06.jpg", lit "BankScreenON_06.jpg"; control 12 needs no leading
// zero.
std::string ButtonPicture(int control, bool lit)
{
    return std::string(lit ? "BankScreenON_" : "BankScreen_") + (control < 10 ? "0" : "") + std::to_string(control) +
           ".jpg";
}

} // namespace

TForm32::TForm32() : Form("Form32", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    SetBorder(FormBorder::TitleBar);
    AddScreenHeader(*this, "BankScreen_01.jpg", HeaderHeight, "Topic", "Federal bank");
    AddOffers();
    AddButtons();
}

void TForm32::AddOffers()
{
    using namespace ScreenLook;
    Label7 = AddScreenText(*this, "Label7", CreditsBounds, "", HeadingPoints, FontBold, TitleColor);
    Label8 = AddScreenText(*this, "Label8", LoanHeadingBounds, "", HeadingPoints, FontBold, TitleColor);
    Label5 = AddScreenText(*this, "Label5", SmallOfferBounds, "", TextPoints, FontNormal, TextColor);
    AddScreenText(*this, "Label1", LargeHeadingBounds, "Large loan:", HeadingPoints, FontBold, TitleColor);
    Label2 = AddScreenText(*this, "Label2", LargeOfferBounds, "", TextPoints, FontNormal, TextColor);
    CurrentLoan_Panel = AddPanel("CurrentLoan_Panel", LoanPanelBounds, PanelColor);
    UseGlassPanel(*CurrentLoan_Panel, GlassColor, LoanTitleBand);
    // Leaves a margin of 10 on both sides; the labels below have the panel as parent, so their
    // positions count from its corner.
    const int w = LoanPanelBounds.w - 20;
    Label17 = AddScreenText(*this, "Label17", {10, 8, w, 20}, "", HeadingPoints, FontBold, TextColor, TextAlign::Left,
                            CurrentLoan_Panel);
    Label20 = AddScreenText(*this, "Label20", {10, 34, w, 20}, "", TextPoints, FontNormal, TextColor,
                            TextAlign::Left, CurrentLoan_Panel);
    Label21 = AddScreenText(*this, "Label21", {10, 60, w, 60}, "", TextPoints, FontNormal, TextColor,
                            TextAlign::Left, CurrentLoan_Panel);
    AddScreenText(*this, "Label13", BondHeadingBounds, "War bonds:", HeadingPoints, FontBold, TitleColor);
    Label6 = AddScreenText(*this, "Label6", BondOfferBounds, "", TextPoints, FontNormal, TextColor);
    // Addresses of the member labels, so that the loop can fill them. Both arrays must keep the
    // same order: value, effect, selling time.
    Label** bondFigures[] = {&Label14, &Label15, &Label19};
    const char* bondNames[] = {"Label14", "Label15", "Label19"};
    for (int row = 0; row < 3; ++row)
        *bondFigures[row] =
            AddScreenText(*this, bondNames[row], {TextLeft, BondFiguresTop + BondFigurePitch * row, TextWidth, 20},
                          "", TextPoints, FontNormal, TextColor);
}

void TForm32::AddButtons()
{
    // A row ties the hover item to its control number, caption, handler and place. The position
    // comes from ButtonAt, so the order of the rows does not decide where a button stands.
    const ScreenButton<TForm32> buttons[] = {
        {SmallLoan, 6, "Label12", "Take this loan", &TForm32::SpeedButton2Click, ButtonAt(SmallLoanTop)},
        {LargeLoanOrRepay, 12, "Label4", "Take this loan", &TForm32::SpeedButton4Click, ButtonAt(LargeLoanTop)},
        {BuyBonds, 5, "Label11", "Buy war bonds", &TForm32::SpeedButton9Click, ButtonAt(BuyBondsTop)},
        {SellBonds, 13, "Label10", "Sell war bonds", &TForm32::SpeedButton5Click, ButtonAt(SellBondsTop)},
        {Leave, 10, "Label9", "Leave bank", &TForm32::SpeedButton3Click, ButtonAt(LeaveTop)},
    };
    for (const ScreenButton<TForm32>& b : buttons) {
        const PictureButton button = AddPictureButton(
            *this, hover_, b.item,
            {"Interface" + std::to_string(b.control), b.captionName, b.bounds, b.caption,
             HoverPictures::Pair(ButtonPicture(b.control, false), ButtonPicture(b.control, true))},
            b.PressOn(*this));
        // This caption is kept because it changes between taking a loan and paying the debt; the
        // other button captions stay as built.
        if (b.item == LargeLoanOrRepay) Label4 = button.caption;
        // Leaving is also what the escape control does, so it shares the Leave button's handler.
        if (b.item == Leave) AddEscapeControl(*button.picture);
    }
}

// Rereads the player's record and the offer on each call, so it can follow any change of loan,
// bonds or rank. The order of the blocks does not matter, as each fills its own labels.
void RefreshBankScreen()
{
    TForm32& form = *Form32;
    const BankOffer& offer = BankOfferForRank();
    form.Label7->SetCaption("Your credits: $ " + FormatMoney(Player[PlayerF::Credits]));
    const int32_t owed = Player[PlayerF::Loan];
    // Zero or less means no running loan. The offer labels are written in this branch alone, since
    // the loan panel lies over them in the other.
    if (owed <= 0) {
        form.Label8->SetCaption("Small loan:");
        form.CurrentLoan_Panel->Hide();
        form.Label4->SetCaption("Take this loan");
        form.Label5->SetCaption(DescribeLoan(offer.small, "$"));
        form.Label2->SetCaption(DescribeLoan(offer.large, "$C"));
    } else {
        form.Label8->SetCaption("Your loan:");
        form.Label4->SetCaption("Pay your debt");
        form.CurrentLoan_Panel->Show();
        form.Label17->SetCaption("You owe: $ " + FormatMoney(owed));
        const int32_t daysLeft = Player[PlayerF::LoanDaysLeft];
        const int32_t earlyDays = Player[PlayerF::EarlyRepaymentWindow];
        // Zero days left already counts as delayed; the countdown line is for loans still within
        // their term.
        if (daysLeft > 0) {
            form.Label20->SetCaption("Payback: " + std::to_string(daysLeft) + " days.");
            // The early offer names half the debt in whole units, rounding down: 15,001 owed gives
            // 7,500. It appears while the early window is above zero; afterwards the warning about
            // doubling takes its place.
            form.Label21->SetCaption(earlyDays > 0 ? "Pay back $C " + FormatMoney(owed / 2) + " in " +
                                                         std::to_string(earlyDays) +
                                                         " turns and the rest of your loan is waived."
                                                   : "If you do not pay back your loan in time the loan is doubled.");
        } else {
            form.Label20->SetCaption("Payback: Delayed");
        }
    }
    const int32_t bonds = Player[PlayerF::WarBonds];
    // Without bonds the stored effect and lock days are not read, so leftovers from an earlier
    // purchase cannot show.
    if (bonds <= 0) {
        form.Label14->SetCaption("War bonds: None");
        form.Label15->SetCaption("Effect on war efforts: None");
        form.Label19->SetCaption("Selling possible in: -");
    } else {
        form.Label14->SetCaption("War bonds: $ " + FormatMoney(bonds));
        form.Label15->SetCaption("Effect on war efforts: " + std::string(BondEffect(Player[PlayerF::WarBondRisk])));
        form.Label19->SetCaption("Selling possible in: " + std::to_string(Player[PlayerF::WarBondLockDays]) + " days");
    }
    // The bond offer is written whether or not the player holds bonds already, with the sum taken
    // from the offer for the rank.
    form.Label6->SetCaption("\"Be a patriot! Invest $ " + FormatMoney(offer.bonds) +
                            " and support your country. -6% to 2% a turn, no guarantees made!\"");
}

void TForm32::Tell(const BankAnswer& answer)
{
    // The refresh comes before the message so that the new figures already stand on the screen
    // when the answer appears. A refused deal skips it.
    if (answer.done) RefreshBankScreen();
    ShellScreens().ShowInformation(answer.topic, answer.text);
}

void TForm32::SpeedButton2Click(Control&)
{
    PlayButtonSound();
    Tell(TakeSmallLoan());
}

// One button serves two deals. Which one applies is settled inside the bank function at the press,
// not by the caption, which merely reflects the debt at the last refresh.
void TForm32::SpeedButton4Click(Control&)
{
    PlayButtonSound();
    Tell(TakeLargeLoanOrRepay());
}

void TForm32::SpeedButton9Click(Control&)
{
    PlayButtonSound();
    // The answer is kept because it is needed twice: for the message and to decide on the reward.
    const BankAnswer answer = BuyWarBonds();
    Tell(answer);
    // A refused purchase ends here, so it earns no experience. After a successful one the
    // experience is awarded first and then announced, behind the bank's own answer.
    if (!answer.done) return;
    AwardWarBondExperience();
    ShowExperienceMessage();
}

void TForm32::SpeedButton5Click(Control&)
{
    PlayButtonSound();
    Tell(SellWarBonds());
}

void TForm32::SpeedButton3Click(Control&)
{
    PlayButtonSound();
    Close();
}
