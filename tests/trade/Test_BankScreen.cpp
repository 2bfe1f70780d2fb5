// The bank screen: its offers and figures as its buttons change them, a loan left unpaid, war
// bonds bought, locked and sold, and a screenshot. The rules alone are tested in Test_Bank.cpp.
#include "trade/PlanetTestSupport.h"

#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Screenshot.h"
#include "simulation/DayStep.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"
#include "support/Screenshots.h"
#include "trade/Screen_Bank.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class BankScreen : public PlanetTest {
protected:
    void SetUp() override
    {
        PlanetTest::SetUp();
        Player[PlayerF::Rank] = 1;
        Player[PlayerF::Credits] = 0;
        for (int field : {PlayerF::Loan, PlayerF::LoanDaysLeft, PlayerF::EarlyRepaymentWindow, PlayerF::WarBonds,
                          PlayerF::WarBondRisk, PlayerF::WarBondLockDays})
            Player[field] = 0;
        RefreshBankScreen();
    }
    Control& Sender() { return *Form32->Label7; }
};

TEST_F(BankScreen, SmallLoanIsOneAtATime)
{
    EXPECT_EQ(Form32->Label8->Caption(), "Small loan:");
    EXPECT_EQ(Form32->Label5->Caption(), "\"We lend you $ 5,000 if you pay us $ 25,000 in 100 turns.\"");
    EXPECT_EQ(Form32->Label2->Caption(), "\"We lend you $C 25,000 if you pay us $C 100,000 in 500 turns.\"");
    EXPECT_FALSE(Form32->CurrentLoan_Panel->Visible());

    Form32->SpeedButton2Click(Sender());
    EXPECT_EQ(Player[PlayerF::Credits], 5000);
    EXPECT_EQ(Player[PlayerF::Loan], 25000);
    EXPECT_EQ(Player[PlayerF::LoanDaysLeft], 100);
    EXPECT_EQ(Player[PlayerF::EarlyRepaymentWindow], 12);
    Form32->SpeedButton2Click(Sender());
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"Loan", "Sorry"}));
    EXPECT_EQ(boxes[0].text, "You loan $ 5,000 from the local bank. Remember to pay it back in time!");
    EXPECT_EQ(Player[PlayerF::Loan], 25000);

    EXPECT_EQ(Form32->Label8->Caption(), "Your loan:");
    EXPECT_EQ(Form32->Label4->Caption(), "Pay your debt");
    EXPECT_TRUE(Form32->CurrentLoan_Panel->Visible());
    EXPECT_EQ(Form32->Label17->Caption(), "You owe: $ 25,000");
    EXPECT_EQ(Form32->Label20->Caption(), "Payback: 100 days.");
    EXPECT_EQ(Form32->Label21->Caption(), "Pay back $C 12,500 in 12 turns and the rest of your loan is waived.");
}

TEST_F(BankScreen, UnpaidLoanDoublesAndRunsAgain)
{
    Form32->SpeedButton2Click(Sender());
    Player[PlayerF::LoanDaysLeft] = 1;  // the last day of the term, the early offer long over
    Player[PlayerF::EarlyRepaymentWindow] = -88;
    boxes.Clear();
    AdvanceDay();
    EXPECT_EQ(Player[PlayerF::Loan], 50000);
    EXPECT_EQ(Player[PlayerF::LoanDaysLeft], 500);
    const std::vector<std::string> topics = boxes.Topics();
    EXPECT_NE(std::find(topics.begin(), topics.end(), "Loan"), topics.end());
    RefreshBankScreen();
    EXPECT_EQ(Form32->Label21->Caption(), "If you do not pay back your loan in time the loan is doubled.");
    Player[PlayerF::LoanDaysLeft] = 0;
    RefreshBankScreen();
    EXPECT_EQ(Form32->Label20->Caption(), "Payback: Delayed");
}

TEST_F(BankScreen, WarBondsAreBoughtLockedAndSold)
{
    Player[PlayerF::Credits] = 24999;
    Form32->SpeedButton9Click(Sender());
    Form32->SpeedButton5Click(Sender());
    EXPECT_EQ(boxes.Topics(), (std::vector<std::string>{"War bonds", "War bonds"}));
    EXPECT_EQ(boxes[0].text, "You do not have enough money to buy war bonds.");
    EXPECT_EQ(boxes[1].text, "You do not have any war bonds to sell!");

    boxes.Clear();
    Player[PlayerF::Credits] = 50000;
    const int32_t points = Player[PlayerF::ExperiencePoints];
    Form32->SpeedButton9Click(Sender());
    EXPECT_EQ(Player[PlayerF::Credits], 25000);
    EXPECT_EQ(Player[PlayerF::WarBonds], 25000);
    EXPECT_EQ(Player[PlayerF::WarBondLockDays], 125);
    EXPECT_EQ(Player[PlayerF::WarBondRisk], -1);
    EXPECT_GE(Player[PlayerF::ExperiencePoints], points + 2500);
    ASSERT_GE(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].text, "Thank you for supporting your nation!");
    EXPECT_EQ(boxes.Boxes().back().box, "FMessage6");
    EXPECT_EQ(Form32->Label14->Caption(), "War bonds: $ 25,000");
    EXPECT_EQ(Form32->Label15->Caption(), "Effect on war efforts: Unknown yet");
    EXPECT_EQ(Form32->Label19->Caption(), "Selling possible in: 125 days");

    Player[PlayerF::WarBondLockDays] = 124;  // a day later
    Form32->SpeedButton9Click(Sender());
    EXPECT_EQ(Player[PlayerF::WarBondLockDays], 249);
    EXPECT_EQ(Player[PlayerF::WarBonds], 50000);

    boxes.Clear();
    Form32->SpeedButton5Click(Sender());
    EXPECT_EQ(boxes[0].text, "You cannot yet sell your war bonds.");
    Player[PlayerF::WarBondLockDays] = 0;
    Player[PlayerF::WarBonds] = 47000;  // they lost value meanwhile
    Player[PlayerF::WarBondRisk] = 3;
    RefreshBankScreen();
    EXPECT_EQ(Form32->Label15->Caption(), "Effect on war efforts: Great");
    Form32->SpeedButton5Click(Sender());
    EXPECT_EQ(boxes[1].text, "You sell your war bonds.");
    EXPECT_EQ(Player[PlayerF::Credits], 47000);
    EXPECT_EQ(Player[PlayerF::WarBonds], 0);
    EXPECT_EQ(Player[PlayerF::WarBondRisk], 0);
    EXPECT_EQ(Form32->Label14->Caption(), "War bonds: None");
}

TEST_F(BankScreen, Screenshot)
{
    Player[PlayerF::Credits] = 123456;
    Player[PlayerF::Loan] = 100000;
    Player[PlayerF::LoanDaysLeft] = 240;
    Player[PlayerF::EarlyRepaymentWindow] = 20;
    Player[PlayerF::WarBonds] = 25000;
    Player[PlayerF::WarBondRisk] = 2;
    Player[PlayerF::WarBondLockDays] = 60;
    RefreshBankScreen();
    PicturePtr shot;
    script.MoveTo("Form32", "Interface5").Call([&] { shot = CaptureForm(*Form32); }).Click("Form32", "Interface10");
    Form32->ShowModal();
    SaveScreenshot(shot, "bank_screen");
}

} // namespace
