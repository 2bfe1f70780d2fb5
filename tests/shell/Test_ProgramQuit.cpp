// SIGINT and SIGTERM end the program in order from any screen: the screens unwind, nothing more of
// a game runs, the settings and high scores are written, a game in progress is not saved.
#include "shell/ShellTestSupport.h"

#include "platform/Application.h"
#include "platform/ListBox.h"
#include "shell/BoxRecorder.h"
#include "shell/Screen_Background.h"
#include "shell/Screen_SelectStory.h"
#include "state/Variables.h"
#include "state/records/ShipRecord.h"
#include "travel/Screen_Travel.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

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
        TForm2* travel = TravelScreenInUse();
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
} // namespace
