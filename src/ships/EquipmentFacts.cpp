#include "ships/EquipmentFacts.h"

#include "ships/EquipmentOffers.h"
#include "state/GameData_Equipment.h"

namespace {

using std::to_string;
using namespace EquipmentCategory;

const EquipmentFact Blank{" ", " "};

std::string Plus(int32_t percent)
{
    return "+ " + to_string(percent) + "%";
}

} // namespace

std::string InstalledKindWord(int32_t category)
{
    static const char* const words[] = {"Ship weapon", "Missile", "Engine", "Cargo space", "Targeting", "ECM system"};
    return category >= First && category <= Last ? words[category - 1] : "";
}

std::string OfferedKindWord(int32_t category)
{
    static const char* const words[] = {"Ship weapon", "Missile", "Engine", "Cargo space", "Targeting system", "ECM"};
    return category >= First && category <= Last ? words[category - 1] : "";
}

std::array<EquipmentFact, 3> InstalledItemFacts(int32_t category, int32_t t, int32_t i)
{
    switch (category) {
    case Guns:
        return {{{"Damage:", to_string(GetGunDamage(t, i))},
                 {"Hit-Chance:", to_string(GetGunHitChance(t, i)) + "%"},
                 {"Action Pts.:", to_string(GetGunApCost(t, i))}}};
    case Missiles:
        return {{{"Damage:", to_string(GetMissileDamage(t, i))},
                 {"AP | Impact time",
                  to_string(GetMissileApCost(t, i)) + " AP / " + to_string(GetMissileImpactTurns(t, i)) + " turns"},
                 {"Speciality:", GetMissileSpeciality(t, i)}}};
    case Engine:
        return {{{"Speed:", to_string(GetEngineSpeed(t, i)) + "p/hour"},
                 {"Evasive bonus:", Plus(GetEngineEvasion(t, i))},
                 {"Speciality:", GetEngineSpeciality(t, i)}}};
    case CargoUpgrade:
        return {{{"Cargo space:", to_string(GetCargoCapacity(t, i))},
                 {"Speciality:", GetCargoUpgradeSpeciality(t, i)},
                 Blank}};
    case Targeting:
        return {{{"Hit-Chance:", Plus(GetTargetingComputerHitBonus(t, i))},
                 {"Speciality:", GetTargetingComputerSpeciality(t, i)},
                 Blank}};
    case Ecm:
        return {{{"ECM Chance:", Plus(GetEcmChance(t, i))},
                 {"Action Pts.:", to_string(GetEcmApCost(t, i))},
                 {"Speciality:", GetEcmSpeciality(t, i)}}};
    default:
        return {{Blank, Blank, Blank}};
    }
}

std::array<EquipmentFact, 4> OfferedItemFacts(int32_t category, int32_t t, int32_t i)
{
    switch (category) {
    case Guns:
        return {{{"Damage:", to_string(GetGunDamage(t, i))},
                 {"Hit-Chance:", to_string(GetGunHitChance(t, i)) + "%"},
                 {"Action Pts.:", to_string(GetGunApCost(t, i))},
                 {"Speciality:", GetGunSpeciality(t, i)}}};
    case Missiles:
        return {{{"Damage:", to_string(GetMissileDamage(t, i))},
                 {"Action Pts.:", to_string(GetMissileApCost(t, i))},
                 {"Speciality:", GetMissileSpeciality(t, i)},
                 {"Impact time:", to_string(GetMissileImpactTurns(t, i)) + " turns"}}};
    case Engine:
        return {{{"Speed:", to_string(GetEngineSpeed(t, i)) + " p/hour"},
                 {"Evasive bonus:", Plus(GetEngineEvasion(t, i))},
                 {"Speciality:", GetEngineSpeciality(t, i)},
                 Blank}};
    case CargoUpgrade:
        return {{{"Cargo space:", to_string(GetCargoCapacity(t, i))},
                 {"Speciality:", GetCargoUpgradeSpeciality(t, i)},
                 Blank,
                 Blank}};
    case Targeting:
        return {{{"Hit-Chance:", Plus(GetTargetingComputerHitBonus(t, i))},
                 {"Speciality:", GetTargetingComputerSpeciality(t, i)},
                 Blank,
                 Blank}};
    case Ecm:
        return {{{"ECM Chance:", Plus(GetEcmChance(t, i))},
                 {"Action Pts.:", to_string(GetEcmApCost(t, i))},
                 {"Speciality:", GetEcmSpeciality(t, i)},
                 Blank}};
    default:
        return {{Blank, Blank, Blank, Blank}};
    }
}
