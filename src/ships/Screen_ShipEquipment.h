// The equipment screen: the player's ship from the side with a button for each of the six
// equipment categories over it, the installed item of the chosen category, and a popup in which
// the dealer offers up to five items of that category for the ship's size and sells them.
#pragma once

#include "platform/Form.h"
#include "ships/EquipmentOffers.h"
#include "shell/Screen_HoverPictures.h"

#include <array>
#include <cstdint>
#include <string>

class Image;
class Label;
class Panel;

class TForm16 : public Form {
public:
    TForm16();

    // The ship.
    Panel* Panel6;
    Image* Image1;
    std::array<Panel*, EquipmentCategory::Last + 1> CategoryPanel{};    // [category]
    std::array<Image*, EquipmentCategory::Last + 1> CategoryButton{};   // [category]

    // The installed item of the shown category.
    Image* Image2;
    Label* Label2;   // name
    Label* Label3;   // "Type:"
    Label* Label6;   // kind
    std::array<Label*, 3> FactCaption{};  // Label4, Label8, Label10
    std::array<Label*, 3> FactValue{};    // Label5, Label9, Label11
    Label* Label16;  // credits

    Image* Interface9;  // "Upgrade"
    Label* Label27;
    Image* Interface10; // "Close"
    Label* Label28;

    // The popup; its Tag is the category of its options.
    Panel* Panel2;
    Label* Label12;  // title
    std::array<Image*, UpgradeOptionCount + 1> UpgradeOption{};  // [1..5], each Tag an item or -1
    Label* Label14;  // the inspected item's name; its Tag is the item "Buy" buys
    Label* Label19;  // kind
    Label* Label30;  // description
    std::array<Label*, 4> OfferCaption{};  // Label17, Label21, Label23, Label32
    std::array<Label*, 4> OfferValue{};    // Label20, Label22, Label24, Label33
    Label* Label25;  // "Price:"
    Label* Label26;  // price or "(Currently equipped)"
    Image* Popup_Interface19;  // "Buy"
    Label* Label29;
    Image* Popup_Interface20;  // "Close"
    Label* Label31;

    // [2..12]: 2..7 the categories, 8..12 the options.
    std::array<Label*, 13> BlindCompatibility_Label{};

    int32_t ShownCategory = EquipmentCategory::Guns;

    void CategoryMouseDown(int32_t category);
    void UpgradeOptionMouseDown(int32_t option);
    void SpeedButton3Click();  // "Upgrade"
    void SpeedButton1Click();  // "Close"
    void SpeedButton2Click();  // popup "Buy"
    void SpeedButton4Click();  // popup "Close"

private:
    int32_t buttonHoverState_ = 0;
    int32_t categoryHoverState_ = 0;
    HoverPictures buttonHover_{buttonHoverState_};
    HoverPictures categoryHover_{categoryHoverState_};

    void AddShipArea();
    void AddInstalledItem();
    void AddPopup();
};

extern TForm16* Form16;

// The ship picture, the category buttons placed over it for its type, the labels for the visually
// impaired.
void RefreshEquipmentScreen();
// Marks the category as shown and fills the installed item and the credits.
void ShowEquipmentCategory(int32_t category);
// Fills the popup with the category's offers for the player's ship.
void BuildUpgradeOptions(int32_t category);
// Shows an item of the popup's category with its values and what it costs, as the item "Buy" buys.
void ShowUpgradeOption(int32_t item);

// A category button's picture: the category shown, under the mouse, or neither.
enum class CategoryButtonLook { Normal, MouseOver, Selected };
std::string EquipmentCategoryButtonPicture(int32_t category, CategoryButtonLook look);
