// The body texts of the news items: one routine per news type. A text is made of up to three parts,
// each chosen among fixed variant sentences; the chosen variants are kept in the item, so an item
// reads the same every time it is opened, also after a saved game was loaded.
#pragma once

#include <cstdint>
#include <string>

// Names are as the callers pass them: system and good names, and the short names of factions A
// and B (item fields 3 and 4). `item` is the news index 1..20 whose variants are read and kept.
std::string DescribeNewsNeed(const std::string& system, const std::string& good, int32_t item);
std::string DescribeNewsSurplus(const std::string& system, const std::string& good, int32_t item);
std::string DescribeNewsPiratesAttack(const std::string& system, const std::string& good, int32_t item);
std::string DescribeNewsPatrols(const std::string& system, const std::string& good, int32_t item);
std::string DescribeNewsWarDeclared(const std::string& a, const std::string& b, int32_t item);
std::string DescribeNewsCeaseFire(const std::string& a, const std::string& b, int32_t item);
std::string DescribeNewsSystemAttacked(const std::string& a, const std::string& b, const std::string& system,
                                       int32_t item);
std::string DescribeNewsSystemConquered(const std::string& a, const std::string& b, const std::string& system,
                                        int32_t item);
std::string DescribeNewsAttackRepelled(const std::string& a, const std::string& b, const std::string& system,
                                       int32_t item);
std::string DescribeNewsContrabandPeak(const std::string& system, int32_t item);
std::string DescribeNewsPlunder(const std::string& system, int32_t item);
std::string DescribeNewsCrimeNetwork(const std::string& system, int32_t item);
// Types 13 to 19 read the factions, company and systems they name from the item themselves.
std::string DescribeNewsPirateSuppression(const std::string& system, int32_t item);
std::string DescribeNewsDefectionBrokered(const std::string& system, int32_t item);
std::string DescribeNewsDefectionToCrimeBoss(const std::string& system, int32_t item);
std::string DescribeNewsBankruptcy(const std::string& system, int32_t item);
std::string DescribeNewsPublicDebt(const std::string& system, int32_t item);
std::string DescribeNewsDefectionFromOwnFaction(const std::string& system, int32_t item);
std::string DescribeNewsOwnFactionLost(int32_t item);
std::string DescribeNewsTreasureFleetRumour(int32_t item);
std::string DescribeNewsRebellionWon(const std::string& a, const std::string& b, const std::string& system,
                                     int32_t item);
std::string DescribeNewsRebellionCrushed(const std::string& a, const std::string& b, const std::string& system,
                                         int32_t item);
std::string DescribeNewsFederationFalls(int32_t item);
std::string DescribeNewsEmperorOverthrown(int32_t item);
std::string DescribeNewsDurerizis(const std::string& system, int32_t item);

// The body of item 1..20 by its type, with the names its fields give; "" for an unknown type.
std::string DescribeNewsItem(int32_t item);
