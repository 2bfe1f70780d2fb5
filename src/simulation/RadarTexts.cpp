#include "simulation/RadarTexts.h"

#include "simulation/RadarTextLists.h"
#include "simulation/TextVariants.h"
#include "state/Variables.h"
#include "state/records/RadarContactRecord.h"

namespace {

constexpr int32_t TreasureShipClass = 23;

// Specialities of a contact (field 9).
constexpr int32_t WantedPirate = 2;
constexpr int32_t TreasureFleetShip = 4;

bool ValidContact(int32_t contact) { return contact >= 1 && contact <= LastRadarContact; }

// An Abduction target made by the day step carries variants drawn for the long lists; a short
// list folds them onto its own range.
int32_t KeptVariant(TDataRow& row, int field, int32_t size)
{
    int32_t v = row[field];
    if (v > size && v <= RadarLongListSize) return (v - 1) % size + 1;
    return KeptTextVariant(row[field], size);
}

// The assessment list of a speciality; specialities 0 and 1 share the first list.
int32_t AssessmentList(int32_t speciality) { return speciality <= 1 ? 0 : speciality - 1; }

} // namespace

std::string GetPirateNickname(int32_t contact)
{
    if (!ValidContact(contact)) return "";
    return PirateNicknames[KeptVariant(RadarContacts[contact], Radar::TextVariant3, PirateNicknameCount) - 1];
}

std::string DescribePirateContact(int32_t contact, int32_t /*mode*/, const std::string& name)
{
    if (!ValidContact(contact)) return "";
    TDataRow& row = RadarContacts[contact];
    int32_t detection = KeptVariant(row, Radar::TextVariant1, RadarLongListSize);
    int32_t assessment = KeptVariant(row, Radar::TextVariant2, RadarLongListSize);
    std::string text = PirateDetectionTexts[detection - 1];
    int32_t speciality = row[Radar::Speciality];
    if (speciality == 0 || speciality == 1) {
        text += CommonPirateTexts[assessment - 1];
    } else if (speciality == WantedPirate) {
        const NameTemplate& t = WantedPirateTexts[assessment - 1];
        std::string shown = name.empty() || name == " " ? GetPirateNickname(contact) : name;
        text += t.before + shown + t.after;
    }
    return text;
}

std::string DescribeTraderContact(int32_t contact)
{
    if (!ValidContact(contact)) return "";
    TDataRow& row = RadarContacts[contact];
    int32_t speciality = row[Radar::Speciality];
    if (speciality == TreasureFleetShip) row[Radar::ShipClass] = TreasureShipClass;
    int32_t detection = KeptVariant(row, Radar::TextVariant1, RadarLongListSize);
    int32_t assessment = KeptVariant(row, Radar::TextVariant2, RadarLongListSize);
    std::string text = std::string(TraderDetectionTexts[detection - 1]) + " ";
    int32_t list = AssessmentList(speciality);
    if (speciality >= 0 && list < TraderAssessmentLists) text += TraderAssessmentTexts[list][assessment - 1];
    return text;
}

std::string DescribeMilitaryContact(int32_t contact, int32_t /*mode*/, int32_t /*extra*/)
{
    if (!ValidContact(contact)) return "";
    TDataRow& row = RadarContacts[contact];
    int32_t detection = KeptVariant(row, Radar::TextVariant1, RadarShortListSize);
    int32_t assessment = KeptVariant(row, Radar::TextVariant2, RadarShortListSize);
    std::string text = std::string(MilitaryDetectionTexts[detection - 1]) + " ";
    int32_t speciality = row[Radar::Speciality];
    int32_t list = AssessmentList(speciality);
    if (speciality >= 0 && list < MilitaryAssessmentLists) text += MilitaryAssessmentTexts[list][assessment - 1];
    return text;
}
