/*
 * Fills and drives the combat log window for the rules. The constructor copies in the lines the
 * log already holds, and later ones arrive through ShowCombatLogLine whether or not the window is
 * open, so lines written while it is closed are there when it opens. The view methods use Form34
 * without a test, so the form must exist before the rules call them.
 */
#include "combat/Screen_CombatLog.h"

#include "combat/CombatLog.h"
#include "combat/CombatScreenService.h"
#include "combat/Screen_ShipCombatParts.h"
#include "platform/Image.h"
#include "platform/Memo.h"
#include "shell/Screen_Look.h"

#include <limits>

TForm34* Form34 = nullptr;

namespace {
constexpr int LogWidth = 560;
constexpr int LogHeight = 420;
constexpr int Margin = 12;
constexpr int LogPoints = 9;
constexpr Color LogBackground{8, 10, 18};
} // namespace

TForm34::TForm34() : Form("Form34", LogWidth, LogHeight)
{
    SetCaption("Vizizide 5 - Combat log");
    SetBorder(FormBorder::TitleBar);
    SetEscapeCloses(true);
    SetColor(Colors::Black);
    Image1 = AddImage("Image1", {0, 0, LogWidth, LogHeight}, "CombatLogBackground.jpg", " ");
    Image1->SetStretch(true);
    Memo1 = AddMemo("Memo1", {Margin, Margin, LogWidth - 2 * Margin, LogHeight - 2 * Margin});
    UseGlassField(*Memo1);
    Memo1->SetColor(LogBackground);
    Memo1->SetFontSize(LogPoints);
    Memo1->SetFontColor(Colors::White);
    for (const CombatLogLine& line : CombatLogLines()) Memo1->AddLine(line.text, Color::FromBgr(int32_t(line.colour)));
}

// The largest int lies past the end of any log, so no line count is needed; the memo is left to
// stop at its end.
void TForm34::ScrollToEnd() { Memo1->SetTopLine(std::numeric_limits<int>::max()); }

void CombatScreensView::ShowCombatLogWindow()
{
    Form34->Show();
    Form34->BringToFront();
    Form34->ScrollToEnd();
}

void CombatScreensView::CloseCombatLogWindow()
{
    Form34->Close();
}

void CombatScreensView::ShowCombatLogLine(const std::string& text, uint32_t colour)
{
    Form34->Memo1->AddLine(text, Color::FromBgr(int32_t(colour)));
    // Only a window in view follows the log: laying out the lines is for the eye.
    if (Form34->Visible()) Form34->ScrollToEnd();
}

void CombatScreensView::ClearCombatLogWindow()
{
    Form34->Memo1->Clear();
}
