/*
 * Checks the captain's name screen, Form5: stepping through the portraits, turning the field's
 * text into PlayerName, and lighting the buttons. Some tests call the handlers or
 * PrepareNameScreen directly and read the player record and the form afterwards. The others queue
 * input in script and then open the screen, which works through that queue until something closes
 * it. The edit field outlives a showing, so text left by one pass is still there afterwards.
 */
#include "shell/ShellTestSupport.h"

#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/Screen_SelectName.h"
#include "state/SaveGameFormat.h"
#include "state/Text1252.h"
#include "state/Variables.h"
#include "state/records/PlayerRecord.h"

#include <string>
#include <vector>

namespace {
// Faction and portrait go into the record first because PrepareNameScreen takes the picture and
// the gender from them. ShowModal returns only after the form has closed, so the input, including
// whatever closes the form, must be queued before this call.
void ShowNameScreen(int32_t faction, int32_t portrait)
{
    Player[PlayerF::Faction] = faction;
    Player[PlayerF::Portrait] = portrait;
    PrepareNameScreen();
    Form5->ShowModal();
}
} // namespace

TEST_F(ShellTest, PreviousAndNextWrapThroughTheFactionsPortraitsAndSetTheGender)
{
    // Portraits count from 0 and the pictures from 1, so portrait 6 of faction 1 is hero7. Faction
    // 1 has portraits 0 to 6 and faction 4 only 0 and 1: a step back from 0 gives 6 in the one and
    // 1 in the other.
    const struct {
        int32_t faction;
        int32_t from;
        bool next;
        int32_t portrait;
        const char* picture;
        int32_t gender;
    } cases[] = {
        {4, 0, false, 1, "Dedivezhero2_20y.jpg", 1}, {4, 1, true, 0, "Dedivezhero1_20y.jpg", 1},
        {1, 0, false, 6, "hero7_20y.jpg", 2},        {1, 6, true, 0, "hero1_20y.jpg", 1},
        {1, 0, true, 1, "hero2_20y.jpg", 2},         {1, 2, true, 3, "hero4_20y.jpg", 1},
        {1, 3, true, 4, "hero5_20y.jpg", 2},         {1, 4, true, 5, "hero6_20y.jpg", 1},
        {1, 6, false, 5, "hero6_20y.jpg", 1},        {1, 2, false, 1, "hero2_20y.jpg", 2},
    };
    for (const auto& c : cases) {
        Player[PlayerF::Faction] = c.faction;
        Player[PlayerF::Portrait] = c.from;
        if (c.next)
            Form5->Interface9Click(*Form5->Interface9);
        else
            Form5->Interface8Click(*Form5->Interface8);
        EXPECT_EQ(Player[PlayerF::Portrait], c.portrait) << c.faction << "/" << c.from;
        EXPECT_EQ(Form5->Image1->PictureName(), c.picture) << c.faction << "/" << c.from;
        EXPECT_EQ(Player[PlayerF::Gender], c.gender) << c.faction << "/" << c.from;
    }
}

TEST_F(ShellTest, APortraitOutsideTheSetKeepsThePictureAndMakesTheCaptainMale)
{
    Player[PlayerF::Faction] = 1;
    Player[PlayerF::Portrait] = 4;
    PrepareNameScreen();
    // Guards the last check: had the gender not been 2 here, a 1 at the end would not show that it
    // was reset.
    ASSERT_EQ(Player[PlayerF::Gender], 2);
    // Portrait 4 exists for faction 1 but lies past faction 4's last one, 1, so hero5 stays on
    // show from the first call.
    Player[PlayerF::Faction] = 4;
    PrepareNameScreen();
    EXPECT_EQ(Form5->Image1->PictureName(), "hero5_20y.jpg");
    EXPECT_EQ(Player[PlayerF::Gender], 1);
}

TEST_F(ShellTest, TheNameIsTheFieldsTextAndOnlyTheUntouchedPlaceholderBecomesIncognito)
{
    script.Click("Form5", "Label2");
    ShowNameScreen(1, 3);
    EXPECT_EQ(PlayerName, "Incognito");
    EXPECT_EQ(Player[PlayerF::Profession], 1);
    EXPECT_EQ(Form5->Image1->PictureName(), "hero4_20y.jpg") << "the preselected portrait";

    // An emptied field is not the placeholder, so the name becomes empty and not "Incognito".
    script.Call([] { Form5->Edit1->SetText(""); }).Click("Form5", "Interface11");
    ShowNameScreen(1, 3);
    EXPECT_EQ(PlayerName, "");

    script.Call([] { Form5->Edit1->SetText(""); }).Type("Ada Kestrel").Click("Form5", "Label2");
    ShowNameScreen(1, 3);
    EXPECT_EQ(PlayerName, "Ada Kestrel");

    // A second game in the same run: the field still holds the name typed before.
    ClearGameState();
    EXPECT_EQ(Form5->Edit1->Text(), "Ada Kestrel");
    script.CloseWindow();  // no lock: closing it another way keeps the name as it was
    ShowNameScreen(1, 3);
    EXPECT_FALSE(Form5->Visible());
    // The field's "Ada Kestrel" is not taken over without a confirming click, so the name is still
    // the empty one of the cleared game.
    EXPECT_EQ(PlayerName, "");
    EXPECT_TRUE(script.Finished());
}

// A saved game stores names in Windows-1252: the field takes only what it holds, so the name the
// player sees is the name that a save and a load give back.
TEST_F(ShellTest, WhatIsTypedIntoTheFieldBecomesTheNameAsASavedGameKeepsIt)
{
    const std::string longName(300, 'x');
    // A hex escape swallows every hex digit after it, so a letter from a to f must not directly
    // follow one in these literals.
    const std::string accents = "\xC3\x89owyn \xC3\x9E\xC3\xB3rsd\xC3\xB3ttir";  // Éowyn Þórsdóttir
    std::string longAccents;
    // Each é is two bytes in UTF-8, which makes 600 bytes. The limit counts characters, so 255 of
    // them, or 510 bytes, are expected to remain.
    for (int i = 0; i < 300; ++i) longAccents += "\xC3\xA9";  // é
    const struct {
        const char* what;
        std::string before;  // the field as the screen opens
        std::vector<std::string> typed;
        bool backspaceFirst;
        std::string name;
    } cases[] = {
        {"typing replaces the placeholder", NamePlaceholder, {"Ada", " Kestrel"}, false, "Ada Kestrel"},
        {"backspace clears the placeholder", NamePlaceholder, {"Bo"}, true, "Bo"},
        {"a cleared placeholder is an empty name", NamePlaceholder, {}, true, ""},
        {"the last game's name is edited, not replaced", "Ada", {" II"}, false, "Ada II"},
        {"letters beyond ASCII", NamePlaceholder, {accents}, false, accents},
        {"signs of Windows-1252 beyond Latin-1", NamePlaceholder, {"\xE2\x82\xAC\xE2\x80\xA0"}, false,
         "\xE2\x82\xAC\xE2\x80\xA0"},  // € †
        {"characters a saved game cannot hold are left out", NamePlaceholder,
         {"Mei \xE6\x98\x9F\xF0\x9F\x9A\x80!"}, false, "Mei !"},  // 星, a rocket
        {"control characters are left out", NamePlaceholder, {"Ta\tb\x7F"}, false, "Tab"},
        {"and the C1 controls too", NamePlaceholder, {"Ne\xC2\x85xt\xC2\x81"}, false, "Next"},
        {"malformed UTF-8 is left out", NamePlaceholder, {"Ku\xFFr\xC0\x80t\xE2\x82"}, false, "Kurt"},
        {"a very long name is cut to what a saved game keeps", NamePlaceholder, {longName}, false,
         std::string(255, 'x')},
        {"and cut between characters", NamePlaceholder, {longAccents}, false, longAccents.substr(0, 2 * 255)},
    };
    for (const auto& c : cases) {
        // The lambda holds c by reference; it runs inside ShowNameScreen in this same pass, while
        // c still refers to this case.
        script.Call([&c] { Form5->Edit1->SetText(c.before); });
        // One Backspace removes the whole placeholder, so it has to come before any typing.
        if (c.backspaceFirst) script.Key(Keys::Back);
        for (const std::string& text : c.typed) script.Type(text);
        script.Click("Form5", "Label2");
        ShowNameScreen(1, 3);
        EXPECT_TRUE(script.Finished()) << c.what;
        EXPECT_EQ(PlayerName, c.name) << c.what;
        // The round trip would change the name if the field had let through a character without a
        // place in Windows-1252, or more text than a record holds.
        EXPECT_EQ(FromWindows1252(ToWindows1252(PlayerName, MaxRecordText)), PlayerName) << c.what;
    }
}

TEST_F(ShellTest, NameButtonsLightOneAtATimeAndTheHeadingsGoBack)
{
    // Label5 is the caption over Interface8, so pointing at it lights that picture as number 1.
    // Label3 and Label4 are the headings, and each steps one portrait back: 3 to 2, then 2 to 1.
    script.MoveTo("Form5", "Label5")
        .Call([] {
            EXPECT_EQ(Form5->HoverState(), 1);
            EXPECT_EQ(Form5->Interface8->PictureName(), "psp_08_highlighted.jpg");
        })
        .MoveTo("Form5", "Interface9")
        .Call([] {
            EXPECT_EQ(Form5->HoverState(), 2);
            EXPECT_EQ(Form5->Interface8->PictureName(), "psp_08.jpg");
            EXPECT_EQ(Form5->Interface9->PictureName(), "psp_09_highlighted.jpg");
        })
        .MoveTo("Form5", "Image3")
        .Call([] {
            EXPECT_EQ(Form5->HoverState(), 0);
            EXPECT_EQ(Form5->Interface9->PictureName(), "psp_09.jpg");
        })
        .Click("Form5", "Label3")
        .Call([] { EXPECT_EQ(Player[PlayerF::Portrait], 2); })
        .Click("Form5", "Label4")
        .Call([] { EXPECT_EQ(Player[PlayerF::Portrait], 1); })
        .Click("Form5", "Interface11");
    ShowNameScreen(1, 3);
    EXPECT_EQ(Form5->HoverState(), 0) << "Continue puts every button back";
    EXPECT_EQ(Form5->Interface11->PictureName(), "psp_11.jpg");
}
