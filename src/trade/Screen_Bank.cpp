#include "trade/Screen_Bank.h"

#include "audio/Sound.h"
#include "platform/Button.h"
#include "shell/ScreenLook.h"

TForm32* Form32 = nullptr;

namespace {
constexpr int WindowWidth = 640, WindowHeight = 480, HeaderHeight = 48;
constexpr Rect CloseBounds{470, 420, 150, 40};
} // namespace

TForm32::TForm32() : Form("Form32", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    SetColor(Colors::Black);
    AddScreenHeader(*this, "BankScreen_01.jpg", HeaderHeight, "Topic", "Federal bank");
    AddButton("Interface12", CloseBounds, "Close")->OnClick = [this](Control&) {
        PlayCloseWindowSound();
        Close();
    };
}

void RefreshBankScreen() {}
