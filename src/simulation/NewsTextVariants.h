// The variant sentences of the news texts, as data. A sentence names what it inserts in braces:
// {system}, {good}, {A} and {B} (short faction names), {player}, and the extra names of the
// types that read their item: {ally}, {joined}, {joinedLong}, {left}, {owner}, {own}, {company},
// {product}, {debt}.
#pragma once

namespace NewsVariants {
// Trade news (types 1 to 4, 10, 11)
extern const char* const TradeGreeting[10];
extern const char* const NeedReport[10];
extern const char* const MarketOutlook[10];
extern const char* const SurplusReport[10];
extern const char* const PirateAttackReport[10];
extern const char* const PirateMarketEffect[10];
extern const char* const PatrolReport[10];
extern const char* const PatrolOutlook[10];
extern const char* const ContrabandReport[1];
extern const char* const StayTuned[2];
extern const char* const PlunderReport[2];
// War news (types 5 to 9)
extern const char* const WarDeclared[20];
extern const char* const WarCause[30];
extern const char* const WarOutlook[20];
extern const char* const CeaseFire[10];
extern const char* const CeaseFireAftermath[10];
extern const char* const CeaseFireOutlook[10];
extern const char* const SystemAttacked[10];
extern const char* const AttackDetails[10];
extern const char* const AttackOutlook[10];
extern const char* const SystemConquered[10];
extern const char* const ConquestDetails[10];
extern const char* const ConquestOutlook[10];
extern const char* const AttackRepelled[10];
extern const char* const RepelDetails[10];
extern const char* const RepelOutlook[10];
// The player's deeds (types 12 to 22)
extern const char* const PoliticsGreeting[3];
extern const char* const CrimeNetworkReport[1];
extern const char* const CrimeNetworkOutlook[1];
extern const char* const WarGreetingOpen[3];
extern const char* const SuppressionReport[1];
extern const char* const SuppressionOutlook[1];
extern const char* const WarGreeting[3];
extern const char* const DefectionReport[2];
extern const char* const DefectionOutlook[4];
extern const char* const CrimeBossDefectionReport[2];
extern const char* const BankruptcyReport[3];
extern const char* const PublicDebtReport[3];
extern const char* const OwnFactionDefection[2];
extern const char* const OwnFactionLost[2];
extern const char* const OwnFactionLostWanted;
extern const char* const TreasureFleetRumour[2];
extern const char* const RebellionWon[3];
extern const char* const RebellionOutlook[10];
extern const char* const RebellionCrushed[3];
// Single fixed texts (types 23 to 25)
extern const char* const FederationFalls;
extern const char* const EmperorOverthrown;
extern const char* const Durerizis;
} // namespace NewsVariants
