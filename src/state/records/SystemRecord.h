// Fields of the rows of `StarSystems` (TSystemRecord).
#pragma once

namespace Sys {
inline constexpr int Exists = 1;
inline constexpr int Owner = 2;
inline constexpr int Type = 3;                // see the types below
inline constexpr int Sieged = 20;
inline constexpr int SiegeAttacker = 21;
inline constexpr int SiegeDays = 22;
inline constexpr int SiegeDaysWonAttacker = 23;
inline constexpr int SiegeDaysWonDefender = 24;
inline constexpr int PlayerSiegeContributions = 25;
inline constexpr int SiegeLength = 27;
// Only the two ends of the run of five are named; variant 3, for example, is field 28 + 2 = 30.
inline constexpr int CampaignTextVariant1 = 28; // 28..32
inline constexpr int CampaignTextVariant5 = 32;
inline constexpr int LastContributionKind = 33;
inline constexpr int FleetTarget = 40;        // own faction fields 40..52
inline constexpr int FleetLevel = 41;
inline constexpr int Population = 42;
inline constexpr int Loyalty = 43;
inline constexpr int Infrastructure = 44;
inline constexpr int Production = 45;
inline constexpr int DefenceChosen = 46;
inline constexpr int DefenceBuildTimer = 47;
inline constexpr int DefenceBuilt = 48;
inline constexpr int TaxRate = 49;
inline constexpr int Treasury = 50;
inline constexpr int WeeklyDayCounter = 51;
// Loc has a field of the same name at 42, which in this row is Population, so the namespace must
// match the row being indexed.
inline constexpr int BankruptcyNewsSent = 52;
// Story perks: four triples of kind, amount and good
inline constexpr int Perk1Kind = 70;
// Slots start 4 apart though each fills three fields: this one takes 74, 75 and 76, and 77 has no
// name here. The effect slots in StoryStep lie 3 apart, so one stride cannot serve both.
inline constexpr int Perk2Kind = 74;
inline constexpr int Perk3Kind = 78;
inline constexpr int Perk4Kind = 82;
// Added to a slot's kind field: the third perk's amount is 78 + 1 = 79, while 1 alone is Exists.
inline constexpr int PerkAmountOffset = 1;
inline constexpr int PerkGoodOffset = 2;

// System types
inline constexpr int Agricultural = 1;
// A value held in the field Type, not a field number; as an index, 2 would be Owner, and the
// compiler accepts either int.
inline constexpr int Mining = 2;
inline constexpr int Luxury = 3;
inline constexpr int Industrial = 4;
inline constexpr int LocalCapital = 5;
inline constexpr int Capital = 6;
// Entries of the text row `SystemNames`[system]
inline constexpr int TextName = 1;
inline constexpr int TextDescription = 2;
} // namespace Sys
