#include "manual/CalloutPlaces.h"

#include <cstddef>
#include <limits>

namespace {

// Between a disc and the control it points at, so that the two read as apart.
constexpr int Gap = 3;
// How much worse it is to cover, for each pixel covered: another disc (never wanted), the screen's
// letters, another callout's control, a control no callout names.
constexpr long DiscCost = 1000;
constexpr long WordsCost = 6;
constexpr long ControlCost = 4;
constexpr long OtherControlCost = 1;

long Overlap(const Rect& a, const Rect& b)
{
    const Rect both = a.Intersect(b);
    return both.Empty() ? 0 : long(both.w) * both.h;
}

Rect DiscBox(Point centre, int diameter)
{
    return {centre.x - diameter / 2, centre.y - diameter / 2, diameter, diameter};
}

// The places tried, best first: left of the control, centred on its height; right of it; above and
// below its two ends; then inside its top-left corner.
std::vector<Point> Candidates(const Rect& control, int diameter)
{
    const int reach = diameter / 2 + Gap;
    const int middle = control.y + control.h / 2;
    const int left = control.x + diameter / 2, right = control.x + control.w - diameter / 2;
    return {{control.x - reach, middle},         {control.x + control.w + reach, middle},
            {left, control.y - reach},           {left, control.y + control.h + reach},
            {right, control.y - reach},          {right, control.y + control.h + reach},
            {control.x + reach, control.y + reach}};
}

} // namespace

std::vector<CalloutDisc> PlaceCalloutDiscs(const std::vector<Rect>& controls, const std::vector<Rect>& words,
                                           const Rect& room, int diameter, const std::vector<Rect>& others)
{
    std::vector<CalloutDisc> discs;
    for (size_t i = 0; i < controls.size(); ++i) {
        Point best{controls[i].x + diameter / 2, controls[i].y + diameter / 2};
        long bestCost = std::numeric_limits<long>::max();
        const std::vector<Point> candidates = Candidates(controls[i], diameter);
        for (size_t c = 0; c < candidates.size(); ++c) {
            const Rect box = DiscBox(candidates[c], diameter);
            if (box.Intersect(room) != box) continue;
            // The last place, on the control itself, only when nothing beside it is free.
            long cost = c + 1 == candidates.size() ? Overlap(box, controls[i]) * ControlCost : 0;
            for (const CalloutDisc& placed : discs) cost += Overlap(box, DiscBox(placed.centre, diameter)) * DiscCost;
            for (size_t other = 0; other < controls.size(); ++other)
                if (other != i) cost += Overlap(box, controls[other]) * ControlCost;
            for (const Rect& text : words) cost += Overlap(box, text) * WordsCost;
            for (const Rect& other : others) cost += Overlap(box, other) * OtherControlCost;
            if (cost < bestCost) {
                bestCost = cost;
                best = candidates[c];
            }
        }
        discs.push_back({best});
    }
    return discs;
}
