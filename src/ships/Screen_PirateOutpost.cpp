/*
 * Builds the outpost window once in fixed pixel coordinates: header and backgrounds first, then
 * the facts, the four activity rows and the buttons. Texts that depend on the outpost start blank,
 * and the labels that differ between owner and offer share one provisional rectangle, so the
 * window is ready only after ShipScreenCalls::RefreshPirateOutpost has filled and placed them.
 * Each button gets a number from Item, which ties it to hover_ and its pair of pictures, and a
 * click handler that is a member function of the form. The pointers kept in the form are the ones
 * the refresh writes to.
 */
#include "ships/Screen_PirateOutpost.h"

#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_PictureButton.h"
#include "shell/Screen_SavedNameField.h"
#include "shell/Screen_Look.h"
#include "ships/ShipScreensService.h"

#include <string>

// Null until start-up creates the form. The ShipScreenCalls functions use it without a test, so
// none of them may run before that.
TForm41* Form41 = nullptr;
int32_t PirateOutpostHoverState = 0;

namespace {

constexpr int WindowWidth = 800, WindowHeight = 600;
constexpr int HeaderHeight = 44;
// The outpost's facts above its two buttons, the visitors' buttons below, the activities at the right.
constexpr Rect FactsBounds{0, HeaderHeight, 400, 300};
// Starts where the facts end (44 + 300 = 344) and reaches the window's bottom (344 + 256 = 600); a
// change to one height has to be carried into the other rectangles.
constexpr Rect VisitorBounds{0, 344, 400, 256};
constexpr Rect ActivitiesBounds{400, HeaderHeight, 400, 556};
// The outpost's scene fills the activities' column inside the frame of the window's ground.
constexpr int GroundFrameInset = 7;
// Comes to 393 by 549, ending at x 793 and y 593, so 7 pixels of the ground's frame stay visible
// at the right and the bottom.
constexpr Rect SceneBounds{ActivitiesBounds.x, ActivitiesBounds.y, ActivitiesBounds.w - GroundFrameInset,
                           ActivitiesBounds.h - GroundFrameInset};
// A caption ends at 130, exactly where its figure begins, and the figure ends at 380, 20 pixels
// short of the right-hand column.
constexpr int CaptionLeft = 20, CaptionWidth = 110, FigureLeft = 130, FigureWidth = 250, LineHeight = 20;
constexpr int SiteTop = 56, CodeNameTop = 82, CostsTop = 110, DebtsTop = 134;
// The field is 4 pixels taller than a text line, so it starts 2 higher; field and caption then
// share the middle line y 92.
constexpr Rect CodeNameBounds{FigureLeft, CodeNameTop - 2, FigureWidth, 24};
constexpr Rect TextBounds{20, 168, 360, LineHeight};
// Two columns of buttons: the owner's pair, then three rows for every visitor.
constexpr int ButtonLefts[] = {20, 210};
// With lefts of 20 and 210, this width leaves a gap of 20 between the columns and ends the right
// one at 380, like the figures above.
constexpr int ButtonWidth = 170, ButtonHeight = 44;
// The owner's pair ends at 334, just above the visitors' ground at 344. The visitor rows start at
// 360, 430 and 500.
constexpr int OwnerButtonTop = 290, VisitorButtonTop = 360, VisitorButtonPitch = 70;
constexpr Rect ActivitiesTitleBounds{416, 56, 370, 22};
// Rows start at 90, 214, 338 and 462; the last picture ends at 558, and 28 pixels separate one
// picture from the next.
constexpr int RowTop = 90, RowPitch = 124, PictureSize = 96;
constexpr int RowTextLeft = 524, RowTextWidth = 260;
// The bribe button ends at 784, the same right edge as the row's texts (524 + 260).
constexpr int BribeLeft = 674, BribeWidth = 110, BribeHeight = 40;

// The numbers of the hover pictures.
namespace Item {
// The order is fixed: AddButtons works out each button's place from its number, and the four
// bribes follow on from FirstBribe as 9 to 12.
enum : int { PayDebts = 1, BuyHideout, Explore, Hide, HirePirates, TradeContraband, Attack, Leave, FirstBribe };
}

// Pads the control number to two digits: control 2 lit gives "Pirate_Hideout_02b.jpg", control 12
// unlit gives "Pirate_Hideout_12.jpg".
std::string ButtonPicture(int control, bool lit)
{
    return "Pirate_Hideout_" + std::string(control < 10 ? "0" : "") + std::to_string(control) + (lit ? "b" : "") +
           ".jpg";
}

Label* AddText(Form& form, const char* name, const Rect& bounds, const std::string& caption, bool heading = false)
{
    using namespace ScreenLook;
    return AddScreenText(form, name, bounds, caption, heading ? HeadingPoints : TextPoints, heading ? FontBold : FontNormal,
                         heading ? TitleColor : TextColor);
}

} // namespace

// Clears the installed ships view along with the form, because the outpost functions of
// ShipScreenCalls work on this form.
TForm41::~TForm41() { InstallShipsView(nullptr); }

TForm41::TForm41() : Form("Form41", WindowWidth, WindowHeight)
{
    SetCaption("Vizizide 5");
    UseGlassGround(*this);
    hover_.BindReset(*AddScreenHeader(*this, "Pirate_Hideout_01.jpg", HeaderHeight, "Label1", ""));
    // The header's label is looked up by the name passed to AddScreenHeader just before. The cast
    // is unchecked, so the two names must stay equal.
    Label1 = static_cast<Label*>(FindControl("Label1"));
    const struct {
        const char* name;
        Rect bounds;
        const char* picture;
    } backgrounds[] = {{"Interface4", FactsBounds, "Pirate_Hideout_04.jpg"},
                       {"Interface6", VisitorBounds, "Pirate_Hideout_06.jpg"},
                       {"Image1", SceneBounds, "Pirate_Hideout_Scene.jpg"}};
    // The backgrounds are added before the texts and buttons that lie within their bounds, and
    // each is bound as a place where the hover is reset.
    for (const auto& b : backgrounds)
        hover_.BindReset(*AddImage(b.name, b.bounds, b.picture, ScreenLook::UnnamedPlaceholder));
    AddOutpostFacts();
    AddActivityRows();
    AddButtons();
    OnActivate = [this] { FormActivate(); };
}

// Only the labels whose text changes are kept as members; the four captions are written here once
// and then left alone.
void TForm41::AddOutpostFacts()
{
    const struct {
        const char* name;
        int top;
        const char* caption;
    } captions[] = {{"Label2", SiteTop, "Site:"},
                    {"Label4", CodeNameTop, "Code name:"},
                    {"Label11", CostsTop, "Costs:"},
                    {"Label14", DebtsTop, "Your debts:"}};
    for (const auto& c : captions) AddText(*this, c.name, {CaptionLeft, c.top, CaptionWidth, LineHeight}, c.caption, true);
    Label3 = AddText(*this, "Label3", {FigureLeft, SiteTop, FigureWidth, LineHeight}, "");
    Edit1 = AddEdit("Edit1", CodeNameBounds);
    UseGlassField(*Edit1);
    TakeOnlySavableNames(*Edit1);
    // An edit runs through Edit1Change to the renaming and then the refresh. That circle ends
    // because the refresh writes the field only when its text differs from the stored name.
    Edit1->OnChange = [this](Control& sender) { Edit1Change(sender); };
    Label16 = AddText(*this, "Label16", {FigureLeft, CostsTop, FigureWidth, LineHeight}, "");
    Label12 = AddText(*this, "Label12", {FigureLeft, DebtsTop, FigureWidth, LineHeight}, "");
    // Placed by the refresh: the owner's layout and the offer's differ.
    Label8 = AddText(*this, "Label8", TextBounds, "", true);
    Label5 = AddText(*this, "Label5", TextBounds, "");
    Label15 = AddText(*this, "Label15", TextBounds, "");
    // The price and the "(TM)" belong to the offer alone: ShowOwnership moves them to their places
    // when showing the offer and hides them for an owner.
    Label13 = AddScreenText(*this, "Label13", TextBounds, "", ScreenLook::TitlePoints, FontBold, ScreenLook::TitleColor);
    Label17 = AddText(*this, "Label17", TextBounds, "(TM)");
}

void TForm41::AddActivityRows()
{
    struct Row {
        const char* nameLabel;
        const char* name;
        const char* descriptionLabel;
        const char* description;
        const char* priceLabel;
        int control;  // InterfaceN, its caption label and its picture files
        const char* captionLabel;
        void (TForm41::*click)(Control&);
    };
    // The rows must follow the numbers of OutpostActivity, because ShowActivities casts the row
    // number to that type to choose the picture, the days and the price.
    const Row rows[OutpostActivityCount] = {
        {"Label9", "Piracy", "Label10", "Increases goods prices", "Label21", 12, "Label36", &TForm41::Button6Click},
        {"Label22", "Blackmailing", "Label24", "Increases \"popularity\"", "Label23", 13, "Label37",
         &TForm41::Button7Click},
        {"Label25", "Drosking", "Label27", "Increases stock", "Label26", 14, "Label38", &TForm41::Button8Click},
        {"Label6", "Supressing", "Label29", "Engage enemy forces", "Label28", 15, "Label39", &TForm41::Button10Click},
    };
    AddText(*this, "Label7", ActivitiesTitleBounds, "The pirates' services", true);
    // Rows count from 1 to match the activities. The form's arrays have one element more than
    // there are rows, and element 0 stays null.
    for (int r = 1; r <= OutpostActivityCount; ++r) {
        const Row& row = rows[r - 1];
        const int top = RowTop + RowPitch * (r - 1);
        ActionPic[r] = AddImage("ActionPic" + std::to_string(r), {416, top, PictureSize, PictureSize});
        hover_.BindReset(*ActionPic[r]);
        AddText(*this, row.nameLabel, {RowTextLeft, top, RowTextWidth, LineHeight}, row.name, true);
        AddText(*this, row.descriptionLabel, {RowTextLeft, top + 22, RowTextWidth, LineHeight}, row.description);
        // Half the text width ends the price at 654, clear of the bribe button that starts at 674.
        PriceLabel[r] = AddText(*this, row.priceLabel, {RowTextLeft, top + 48, RowTextWidth / 2, LineHeight}, "", true);
        // The button's bottom is lined up with the picture's: in row 1 it runs from 90 + 96 - 40 =
        // 146 to 186.
        const Rect bounds{BribeLeft, top + PictureSize - BribeHeight, BribeWidth, BribeHeight};
        // The handler captures the member pointer by value, since the table of rows is a local
        // that is gone by the time the button is pressed.
        const PictureButton bribe = AddPictureButton(
            *this, hover_, Item::FirstBribe + r - 1,
            {"Interface" + std::to_string(row.control), row.captionLabel, bounds, "Bribe",
             HoverPictures::Pair(ButtonPicture(row.control, false), ButtonPicture(row.control, true))},
            [this, click = row.click](Control& sender) { (this->*click)(sender); });
        // On the scene, the button's rounded face stands without the corners of its picture.
        bribe.picture->SetTransparent(true);
        BribeLabel[r] = bribe.caption;
    }
}

void TForm41::AddButtons()
{
    const ScreenButton<TForm41> buttons[] = {
        {Item::PayDebts, 2, "Label18", "Pay debts", &TForm41::Button11Click},
        {Item::BuyHideout, 3, "Label19", "Buy hideout", &TForm41::Button12Click},
        {Item::Explore, 5, "Label30", "Explore", &TForm41::Button1Click},
        {Item::Hide, 7, "Label31", "Hide", &TForm41::Button3Click},
        {Item::HirePirates, 8, "Label32", "Hire pirates", &TForm41::Button4Click},
        {Item::TradeContraband, 9, "Label33", "Trade contraband", &TForm41::Button5Click},
        {Item::Attack, 10, "Label34", "Attack && Plunder", &TForm41::Button9Click},
        {Item::Leave, 11, "Label35", "Leave outpost", &TForm41::Button2Click},
    };
    for (const ScreenButton<TForm41>& b : buttons) {
        const int index = b.item - 1;
        // After the owner's pair, every two buttons make a row. "Trade contraband" is item 6, so
        // index 5: (5 - 2) / 2 = 1 gives top 430, and 5 % 2 = 1 gives left 210.
        const int top = b.item <= Item::BuyHideout ? OwnerButtonTop : VisitorButtonTop + VisitorButtonPitch * ((index - 2) / 2);
        const Rect bounds{ButtonLefts[index % 2], top, ButtonWidth, ButtonHeight};
        const PictureButton button = AddPictureButton(
            *this, hover_, b.item,
            {"Interface" + std::to_string(b.control), b.captionName, bounds, b.caption,
             HoverPictures::Pair(ButtonPicture(b.control, false), ButtonPicture(b.control, true))},
            b.PressOn(*this));
        // These two captions are kept because ShowOwnership enables one and disables the other,
        // depending on who owns the outpost.
        if (b.item == Item::PayDebts) Label18 = button.caption;
        if (b.item == Item::BuyHideout) Label19 = button.caption;
        // Escape is tied to "Leave outpost", so the key takes the same way out as the button,
        // through LeavePirateOutpost, and does not merely close the window.
        if (b.item == Item::Leave) AddEscapeControl(*button.picture);
    }
}
