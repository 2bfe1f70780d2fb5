// What the company screen says about a company: its description and the offer of an upgrade.
#pragma once

#include <cstdint>
#include <string>

// The company at this location, described by its kind and level.
std::string DescribeCompany(int32_t system, int32_t location);

// The upgrade of the company at this location to `level`: what it changes, what stock it needs
// and what it costs.
struct CompanyUpgradeOffer {
    std::string title, effect, stock, price;
};
CompanyUpgradeOffer DescribeCompanyUpgrade(int32_t system, int32_t location, int32_t level);

// "30 U \"Engines\"": an amount of a good as the company screen lists it.
std::string CompanyUnits(int32_t units, int32_t good);
