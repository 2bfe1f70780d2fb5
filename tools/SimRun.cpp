// Runs the world on the campaign galaxy for a number of days and prints what happens: every news
// item as it is listed, with its text, and the price levels of the legal goods in every system at
// regular days. The same seed gives the same run on every machine.
//
//     vizizide5_simrun [--seed N] [--days D] [--every K]
#include "simulation/Markets.h"
#include "simulation/NewsList.h"
#include "simulation/NewsTexts.h"
#include "state/GalaxyData.h"
#include "state/Random.h"
#include "state/TradeGoods.h"
#include "state/Variables.h"
#include "state/records/NewsRecord.h"
#include "state/records/ShipRecord.h"
#include "state/records/SystemRecord.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int32_t OpeningStock = 50;
constexpr int32_t TraderClass = 2;  // the player's ship: its size class sets the stock limits

struct Options {
    uint64_t seed = 1;
    int days = 100;
    int every = 25;
};

bool ReadOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--seed") == 0) options.seed = static_cast<uint64_t>(value);
        else if (std::strcmp(argv[i], "--days") == 0) options.days = static_cast<int>(value);
        else if (std::strcmp(argv[i], "--every") == 0) options.every = static_cast<int>(value);
        else return false;
    }
    return argc % 2 == 1 && options.days >= 0 && options.every > 0;
}

void PrepareGalaxy(uint64_t seed)
{
    ClearGameState();
    WriteGalaxyData();
    WriteTradeGoods();
    PlayerShip[Ship::ShipClass] = TraderClass;
    for (int s = 1; s <= LastSystem; ++s)
        for (int l = 1; l <= LastLocation; ++l)
            if (IsMarket(s, l))
                for (int g = FirstTradeGood; g <= LastTradeGood; ++g) LocationStock[s][l][g] = OpeningStock;
    SeedRandom(seed);
}

std::string Date(int32_t day)
{
    return std::to_string(day / 360 + 2495) + "." + std::to_string(day % 360);
}

// The name cut or padded to a column of `width` characters; names are UTF-8 ("Land´s End").
std::string Column(const std::string& name, size_t width)
{
    std::string cell;
    size_t characters = 0;
    for (const char c : name) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation && characters == width) break;
        if (!continuation) ++characters;
        cell += c;
    }
    return cell + std::string(width - characters, ' ');
}

void PrintPrices()
{
    std::printf("%-16s", "prices");
    for (int g = FirstTradeGood; g <= LastLegalGood; ++g) std::printf(" %6.6s", GoodNames[g].c_str());
    std::printf("\n");
    for (int s = 1; s <= LastSystem; ++s) {
        if (StarSystems[s][Sys::Exists] <= 0) continue;
        std::printf("%s", Column(SystemNames[s][Sys::TextName], 16).c_str());
        for (int g = FirstTradeGood; g <= LastLegalGood; ++g) std::printf(" %6d", KnownPrices[s][g]);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--seed N] [--days D] [--every K]\n", argv[0]);
        return 2;
    }
    PrepareGalaxy(options.seed);
    for (int day = 1; day <= options.days; ++day) {
        ++GameDate;
        UpdateGalaxyEvents();
        UpdateMarketPrices();
        UpdateMarketStock();
        if (NewsItems[1][News::Present] > 0 && NewsItems[1][News::Day] == GameDate)
            std::printf("%s  %s (%d days)\n    %s\n", Date(GameDate).c_str(), NewsHeadlines[1].c_str(),
                        NewsItems[1][News::DaysLeft], DescribeNewsItem(1).c_str());
        if (day % options.every == 0) {
            std::printf("\n--- day %d (%s) ---\n", day, Date(GameDate).c_str());
            PrintPrices();
            std::printf("\n");
        }
    }
    return 0;
}
