#include "trade/Screen_DescriptionWindow.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_Look.h"
#include "travel/TargetDescription.h"

namespace {
constexpr int WindowHeight = 522;
constexpr Rect PanelBounds{0, 0, 245, 521};
constexpr Rect TitleBounds{19, 23, 214, 19};
constexpr Rect PictureBounds{16, 61, 215, 201};
constexpr Rect FactionBounds{27, 297, 192, 15};
constexpr Rect ClassBounds{27, 328, 192, 15};
constexpr Rect DescriptionBounds{24, 358, 195, 111};
constexpr Rect FramePictureBounds{0, 0, 244, 63};
constexpr Rect CloseBounds{0, 479, 244, 41};
constexpr Rect HoverResetBounds[] = {{4, -23, 240, 496}, {0, 474, 244, 5}, {0, 479, 3, 41}, {241, 479, 3, 41}};
constexpr int CloseItem = 1;
constexpr int HeadingPoints = 12;
constexpr int LinePoints = 9;
} // namespace

DescriptionWindow::DescriptionWindow(const DescriptionNames& names)
    : Form(names.form, names.clientWidth, WindowHeight), hover_(*names.hoverState)
{
    SetCaption(names.caption);
    SetBorder(FormBorder::TitleBar);
    SetStayOnTop(true);
    UseGlassGround(*this);

    TargetDescriptionPanel = AddPanel("TargetDescriptionPanel", PanelBounds, Colors::Black);
    TargetDescriptionPanel->Hide();
    // The window's glass shows through the panel around its pictures and texts.
    TargetDescriptionPanel->SetClear(true);
    Panel* panel = TargetDescriptionPanel;
    AddImage("Popup_Target_Interface1", FramePictureBounds, "Target-Description_01.jpg", ScreenLook::UnnamedPlaceholder,
             "", panel);
    for (size_t i = 0; i < names.hoverResets.size(); ++i)
        hover_.BindReset(*AddImage(names.hoverResets[i], HoverResetBounds[i], "", "", "", panel));
    Title = AddScreenText(*this, names.title, TitleBounds, "Target description:", HeadingPoints, FontBold,
                          Colors::White, TextAlign::Centre, panel);
    Picture = AddImage(names.picture, PictureBounds, "", "", "", panel);
    Picture->SetStretch(true);
    // Ships, places, emblems and faces of every shape come here: each is fitted whole, never squashed.
    Picture->SetProportional(true);
    Picture->SetCenter(true);
    PlaceName = AddScreenText(*this, "Label47", names.nameBounds, "", HeadingPoints, FontBold, Colors::White,
                              TextAlign::Centre, panel);
    FactionLine = AddScreenText(*this, names.faction, FactionBounds, "", LinePoints, FontBold, Colors::White,
                                TextAlign::Left, panel);
    ClassLine = AddScreenText(*this, "Label48", ClassBounds, "", LinePoints, FontBold, Colors::White,
                              TextAlign::Left, panel);
    Description = AddScreenText(*this, "Label52", DescriptionBounds, "", LinePoints, FontNormal, Colors::White,
                                TextAlign::Left, panel);
    const PictureButton close =
        AddPictureButton(*this, hover_, CloseItem,
                         {"Popup_Target_Interface6", names.closeCaption, CloseBounds, "Close",
                          HoverPictures::Pair("Target-Description_06.jpg", "Target-DescriptionON_06.jpg"), {}, panel},
                         [this](Control&) { CloseButtonClick(); });
    AddEscapeControl(*close.picture);
}

void DescriptionWindow::ShowTarget(const TargetText& target)
{
    PlaceName->SetCaption(target.name);
    Picture->SetPicture(target.picture);
    Description->SetCaption(target.description);
    FactionLine->SetCaption(target.faction);
    ClassLine->SetCaption(target.classLine);
}
