/*
 * Looks a pictogram up by name in two tables, the combat one first, and calls the function stored
 * there with a pen fitted to the caller's box. A name found in neither draws nothing.
 */
#include "Pictograms.h"

#include "PictogramPen.h"
#include "Style.h"

#include <algorithm>

namespace {
const pictogram::Draw* Find(const std::string& name)
{
    for (const pictogram::PictogramTable* table : {&pictogram::CombatPictograms(), &pictogram::WorldPictograms()})
        if (auto found = table->find(name); found != table->end()) return &found->second;
    return nullptr;
}
} // namespace

bool IsPictogram(const std::string& name)
{
    return Find(name) != nullptr;
}

std::vector<std::string> PictogramNames()
{
    std::vector<std::string> names;
    for (const pictogram::PictogramTable* table : {&pictogram::CombatPictograms(), &pictogram::WorldPictograms()})
        for (const auto& [name, draw] : *table) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

void DrawPictogram(Raster& raster, Lettering& lettering, const std::string& name, const Box& box, Rgb colour, Rgb hole)
{
    const pictogram::Draw* draw = Find(name);
    if (!draw) return;
    // The pen's unit is half the shorter side: a 40 by 20 box gives s = 10, centred.
    const pictogram::Pen pen{raster, lettering, {box.CentreX(), box.CentreY()}, std::min(box.w, box.h) / 2, colour, hole};
    (*draw)(pen);
}
