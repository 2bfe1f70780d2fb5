/*
 * Checks the sentences that describe a radar contact as a pirate, trader or military vessel. A
 * description joins a detection sentence with one chosen by the contact's speciality, and the
 * variant numbers behind them are kept in the contact's row. The tests work on contact 3: they set
 * its speciality and variants, call a describer and compare the text or the numbers left in the
 * row. A variant of 0 means none has been drawn yet.
 */
#include "simulation/RadarTexts.h"
#include "state/Random.h"
#include "state/Variables.h"
#include "state/records/RadarContactRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RadarTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearGameState();
        SeedRandom(21);
    }

    // Returns the live row, so changes made through it are seen by the describers. Only presence
    // and speciality are set; variants from an earlier use of the row remain until the test
    // changes them.
    static TDataRow& Contact(int32_t speciality)
    {
        RadarContacts[3][Radar::Present] = 1;
        RadarContacts[3][Radar::Speciality] = speciality;
        return RadarContacts[3];
    }
};

TEST_F(RadarTexts, SameContactReadsTheSameEveryTime)
{
    using Describe = std::string (*)();
    // The lambdas capture nothing and so convert to plain function pointers; the 3 in each is the
    // row that Contact fills.
    const Describe describers[] = {
        [] { return DescribePirateContact(3, 0, ""); },
        [] { return DescribeTraderContact(3); },
        [] { return DescribeMilitaryContact(3, 0, 0); },
    };
    for (int32_t speciality = 0; speciality <= 5; ++speciality) {
        for (Describe describe : describers) {
            TDataRow& row = Contact(speciality);
            // Without this reset the describers after the first would find numbers already drawn.
            // The third variant is not checked below, because a description can leave it at 0.
            row[Radar::TextVariant1] = row[Radar::TextVariant2] = row[Radar::TextVariant3] = 0;
            std::string first = describe();
            EXPECT_GT(row[Radar::TextVariant1], 0);
            EXPECT_GT(row[Radar::TextVariant2], 0);
            EXPECT_EQ(describe(), first);
            EXPECT_FALSE(first.empty());
        }
    }
}

TEST_F(RadarTexts, PirateSentencesJoinWithoutAnExtraBlank)
{
    TDataRow& row = Contact(0);
    row[Radar::TextVariant1] = 20;
    row[Radar::TextVariant2] = 13;
    EXPECT_EQ(DescribePirateContact(3, 0, ""),
              "A pirate vessel is closing on your position! A common pirate, with a pretty low reward on offer.");
}

TEST_F(RadarTexts, WantedPirateIsNamedByTheMissionOrByItsOwnNickname)
{
    TDataRow& row = Contact(2);
    row[Radar::TextVariant1] = 8;
    row[Radar::TextVariant2] = 16;
    const std::string opening = "You have detected a pirate spaceship within scanner distance. ";
    // The name is passed with its quotation marks, as the sentence adds none; the built-in
    // nicknames carry their own too.
    EXPECT_EQ(DescribePirateContact(3, 0, "\"Black Joe\""),
              opening + "The ship belongs to \"Black Joe\", the infamous space pirate!");
    EXPECT_EQ(row[Radar::TextVariant3], 0);  // a mission name draws no nickname

    row[Radar::TextVariant3] = 6;
    // An empty name and a single blank both count as no mission name, so nickname 6 from the row
    // is used.
    for (const char* noName : {"", " "})
        EXPECT_EQ(DescribePirateContact(3, 0, noName),
                  opening + "The ship belongs to \"Ray The Killer\", the infamous space pirate!");

    // Back at 0, the nickname is drawn by GetPirateNickname itself and stored, so the second call
    // returns the same one.
    row[Radar::TextVariant3] = 0;
    std::string nickname = GetPirateNickname(3);
    EXPECT_GE(row[Radar::TextVariant3], 1);
    EXPECT_LE(row[Radar::TextVariant3], 10);
    EXPECT_EQ(GetPirateNickname(3), nickname);
    EXPECT_EQ(nickname.front(), '"');
}

TEST_F(RadarTexts, TraderAndMilitarySentencesAreJoinedByABlank)
{
    TDataRow& row = Contact(3);
    row[Radar::TextVariant1] = 12;
    row[Radar::TextVariant2] = 20;
    EXPECT_EQ(DescribeTraderContact(3), "A trader vessel is travelling through the system not far from your "
                                        "position. It’s a luxury freighter carrying high-price goods.");
    row[Radar::Speciality] = 1;
    row[Radar::TextVariant1] = 9;
    row[Radar::TextVariant2] = 8;
    EXPECT_EQ(DescribeMilitaryContact(3, 0, 0),
              "A military vessel has moved within sensor range. It’s just a military patrol vessel on duty.");
}

TEST_F(RadarTexts, SpecialityWithoutAListGivesOnlyTheDetection)
{
    // The text ends with the blank of the detection sentence, since nothing is joined to it.
    TDataRow& row = Contact(6);
    row[Radar::TextVariant1] = 8;
    EXPECT_EQ(DescribeTraderContact(3), "You have noticed a trader spaceship within scanner range. ");
    row[Radar::Speciality] = 4;
    row[Radar::TextVariant1] = 1;
    EXPECT_EQ(DescribeMilitaryContact(3, 0, 0),
              "Your scanners report a military vessel not too far from your current position. ");
    // TextVariant1 is still 1 from the military contact above and now picks the pirates' first
    // sentence.
    row[Radar::Speciality] = 3;
    EXPECT_EQ(DescribePirateContact(3, 0, ""), "Your scanners have detected a pirate spaceship not too far away. ");
}

TEST_F(RadarTexts, TreasureFleetTraderBecomesTheTreasureShip)
{
    TDataRow& row = Contact(4);
    row[Radar::ShipClass] = 11;
    // The first variant is left at 0 and gets drawn, so only a piece of the second sentence can be
    // looked for.
    row[Radar::TextVariant2] = 8;
    EXPECT_NE(DescribeTraderContact(3).find("part of the grand treasure fleet"), std::string::npos);
    // Describing the contact changes more than its variants: the ship class in the row goes from
    // 11 to 23.
    EXPECT_EQ(row[Radar::ShipClass], 23);
}

TEST_F(RadarTexts, MilitaryFoldsVariantsOfTheLongListsAndRedrawsDamagedOnes)
{
    TDataRow& row = Contact(3);
    // The military list is shorter, so 19 reads as sentence 9, the one used in the joining test
    // above. The row keeps 19.
    row[Radar::TextVariant1] = 19;  // an Abduction target drawn with the pirate range
    row[Radar::TextVariant2] = 11;
    EXPECT_EQ(DescribeMilitaryContact(3, 0, 0),
              "A military vessel has moved within sensor range. It seems to be on an important mission avoiding "
              "all hostile contacts. His destruction could influence the war efforts.");
    EXPECT_EQ(row[Radar::TextVariant1], 19);

    // Numbers outside the list on either side are replaced by a draw and stored, so the next call
    // reads the same.
    row[Radar::TextVariant1] = -4;
    row[Radar::TextVariant2] = 400;
    std::string text = DescribeTraderContact(3);
    EXPECT_GE(row[Radar::TextVariant1], 1);
    EXPECT_LE(row[Radar::TextVariant2], 20);
    EXPECT_EQ(DescribeTraderContact(3), text);
}

TEST_F(RadarTexts, ContactOutsideTheTableDescribesNothing)
{
    // Contact numbers 0 and 11 are already outside, so at most 1 to 10 are described; others give
    // an empty string.
    EXPECT_EQ(DescribePirateContact(0, 0, ""), "");
    EXPECT_EQ(DescribeTraderContact(11), "");
    EXPECT_EQ(DescribeMilitaryContact(-1, 0, 0), "");
    EXPECT_EQ(GetPirateNickname(12), "");
}

} // namespace
