// SIGINT, SIGTERM and SIGHUP end the program in order from any screen, and so do a yes to leaving
// when the window's close box is refused and a fault: the screens unwind, nothing more of a game
// runs, the settings and high scores are written, a game in progress is not saved.
#include "shell/ShellTestSupport.h"

#include "headless/BoxRecorder.h"
#include "platform/Application.h"
#include "platform/ListBox.h"
#include "platform/Screenshot.h"
#include "platform/WaveOut.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_SelectStory.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "support/Screenshots.h"
#include "travel/Screen_Travel.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace fs = std::filesystem;

namespace {
class QuittingProgram : public ShellTest {
public:
    using ShellTest::script;  // for the table of cases
    BoxRecorder boxes{script};
    size_t boxesBeforeQuit = 0;

    void QuitNow()
    {
        script.Call([this] { boxesBeforeQuit = boxes.Count(); }).RequestQuit();
    }

    // A new game through the captain's screens; `onTravelScreen` runs once its game is shown.
    void StartGame(std::function<void()> onTravelScreen)
    {
        TForm2* travel = &TravelScreenInUse();
        travel->OnShow = [travel, onTravelScreen] {
            if (travel->Modal()) onTravelScreen();
        };
        script.Click("Form1", "Interface6")
            .Click("Form11", "Interface4")
            .Click("Form11", "Image4")
            .Click("Form5", "Label2")
            .Click("Form10", "Interface23")
            .Call([] { Form47->ListBox1->SetItemIndex(0); })
            .Click("Form47", "Button");
    }

    bool AnySavedGame() const
    {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(user.UserFolder(), ec))
            if (entry.path().extension() == ".vg2") return true;
        return false;
    }
};

struct QuitCase {
    const char* name;
    void (*reach)(QuittingProgram&);
};

void PrintTo(const QuitCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuitFromScreen : public QuittingProgram, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitFromScreen, EndsInOrder)
{
    StoreSettings(10);
    GetParam().reach(*this);
    Application::Instance().Run();

    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(boxes.Count(), boxesBeforeQuit) << "no box after the quit request";
    EXPECT_FALSE(Fbackground->Visible()) << "the shut-down closed the background window";
    EXPECT_EQ(StoredNumber(StoredValue::StartCounter), 11) << "the settings were written";
    EXPECT_FALSE(AnySavedGame());
}

const QuitCase QuitCases[] = {
    {"StartMenu", [](QuittingProgram& t) { t.QuitNow(); }},
    // Only its own button closes it.
    {"FactionScreen", [](QuittingProgram& t) { t.script.Click("Form1", "Interface6"); t.QuitNow(); }},
    {"OpenDialog", [](QuittingProgram& t) { t.script.Click("Form1", "Interface7"); t.QuitNow(); }},
    {"QuestionBeforeQuittingAGame",
     [](QuittingProgram& t) { t.StartGame([&t] { t.script.CloseWindow(); t.QuitNow(); }); }},
};
INSTANTIATE_TEST_SUITE_P(Screens, QuitFromScreen, testing::ValuesIn(QuitCases),
                         [](const testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

TEST_F(QuittingProgram, LeavesTheCaptainsScreensWithoutSettingUpAGame)
{
    script.Click("Form1", "Interface6");
    QuitNow();
    Application::Instance().Run();
    EXPECT_EQ(PlayerShip[Ship::InPlay], 0) << "no game was set up from the unfinished choices";
    EXPECT_EQ(StoredNumber(StoredValue::StartCounter), 1);
}

// The name screen has no lock: its window closes it without a question, and the new captain goes
// on to the profession screen with the name as it was, empty in a new game.
TEST_F(QuittingProgram, ClosingTheNameScreensWindowGoesOnWithTheNameAsItWas)
{
    script.Click("Form1", "Interface6")
        .Click("Form11", "Interface4")
        .Click("Form11", "Image4")
        .Type("Ada")
        .CloseWindow()
        .Call([] {
            EXPECT_EQ(Application::Instance().TopModalForm()->Name, "Form10");
            EXPECT_EQ(PlayerName, "");
        });
    QuitNow();
    Application::Instance().Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(boxesBeforeQuit, 0u) << "nothing asked";
}

// A fault (an exception no screen catches) ends the program as a quit does, and still reaches
// the program's own end, which tells it.
TEST_F(QuittingProgram, AFaultThatEndsTheProgramStillWritesTheSettings)
{
    StoreSettings(30);
    script.Click("Form1", "Interface6").Call([] { throw std::runtime_error("a fault on the faction screen"); });
    EXPECT_THROW(Application::Instance().Run(), std::runtime_error);
    EXPECT_EQ(StoredNumber(StoredValue::StartCounter), 31) << "the settings were written";
    EXPECT_FALSE(AudioDeviceOpen());
}

TEST_F(QuittingProgram, SettingsThatCannotBeWrittenAreReportedWithoutKeepingTheProgramWaiting)
{
    std::ofstream(user.UserFolder()) << "in the way";
    QuitNow();
    testing::internal::CaptureStderr();
    Application::Instance().Run();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_NE(told.find("the settings could not be written"), std::string::npos) << told;
    EXPECT_FALSE(Fbackground->Visible());
}

TEST_F(QuittingProgram, AQuitRequestEndsTheWaitOfTheBoxThatTellsOfUnwrittenSettings)
{
    std::ofstream(user.UserFolder()) << "in the way";
    script.Click("Form1", "SpeedButton6")  // the first starts' hint lies over the exit button
        .Click("Form1", "Interface13")
        .Call([] { EXPECT_EQ(Application::Instance().TopModalForm()->Name, "FMessage3"); })
        .RequestQuit();
    Application::Instance().Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(Fbackground->Visible()) << "the program ended after telling once";
}

// The window's close box on a screen whose lock refuses it asks whether to leave the program.
struct LeaveCase {
    const char* name;
    // Ends with the close request on the refusing screen and then calls Answer().
    void (*reach)(QuittingProgram&, std::function<void()> answer);
    const char* refusing;  // the screen that is up again after a "no"
};

void PrintTo(const LeaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class LeaveOnRefusedClose : public QuittingProgram, public testing::WithParamInterface<std::tuple<LeaveCase, bool>> {
protected:
    const LeaveCase& Case() const { return std::get<0>(GetParam()); }
    bool Yes() const { return std::get<1>(GetParam()); }

    void Answer()
    {
        // A second request while the question waits changes nothing.
        script.CloseWindow().Call([] {
            Form& question = *Application::Instance().TopModalForm();
            EXPECT_EQ(question.Name, "FLeaveQuestion");
            SaveScreenshot(CaptureForm(question), "message_FLeaveQuestion");
        });
        script.Click("FLeaveQuestion", Yes() ? "Interface2" : "Interface3");
        if (Yes()) return;
        script.Call([this] {
            EXPECT_EQ(Application::Instance().TopModalForm()->Name, Case().refusing) << "still up after no";
        });
        QuitNow();
    }
};

TEST_P(LeaveOnRefusedClose, AsksWhetherToLeaveAndEndsInOrderOnYes)
{
    StoreSettings(20);
    Case().reach(*this, [this] { Answer(); });
    Application::Instance().Run();

    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(StoredNumber(StoredValue::StartCounter), 21);
    EXPECT_FALSE(AnySavedGame());
}

const LeaveCase LeaveCases[] = {
    {"FactionScreen",
     [](QuittingProgram& t, std::function<void()> answer) {
         t.script.Click("Form1", "Interface6").CloseWindow();
         answer();
     },
     "Form11"},
    {"ProfessionScreen",
     [](QuittingProgram& t, std::function<void()> answer) {
         t.script.Click("Form1", "Interface6")
             .Click("Form11", "Interface4")
             .Click("Form11", "Image4")
             .Click("Form5", "Label2")
             .CloseWindow();
         answer();
     },
     "Form10"},
    // The refusing screen is the yes/no box itself.
    {"QuestionBox",
     [](QuittingProgram& t, std::function<void()> answer) {
         t.StartGame([&t, answer] {
             t.script.CloseWindow().CloseWindow();
             answer();
         });
     },
     "FMessage4"},
};
INSTANTIATE_TEST_SUITE_P(Screens, LeaveOnRefusedClose, testing::Combine(testing::ValuesIn(LeaveCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<LeaveCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Yes" : "No");
                         });
} // namespace
