#include "manual/CalloutPlaces.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

// Between a disc and the control it points at, so that the two read as apart.
constexpr int Gap = 3;
// How much worse it is to cover, for each pixel covered: another disc (never wanted), the screen's
// letters, another callout's control, a button, field or picture no callout names, the box of a
// label around its letters.
constexpr long DiscCost = 1000;
constexpr long WordsCost = 6;
constexpr long ControlCost = 4;
constexpr long SeenCost = 3;
constexpr long LabelCost = 1;

long Overlap(const Rect& a, const Rect& b)
{
    const Rect both = a.Intersect(b);
    return both.Empty() ? 0 : long(both.w) * both.h;
}

long Overlap(const Rect& box, const std::vector<Rect>& places)
{
    long covered = 0;
    for (const Rect& place : places) covered += Overlap(box, place);
    return covered;
}

Rect DiscBox(Point centre, int diameter)
{
    return {centre.x - diameter / 2, centre.y - diameter / 2, diameter, diameter};
}

// The centres of discs along one side of a control, from its one end to the other, half a disc
// apart: `from` and `to` are the first and last centre, `at` where the side's discs stand across it.
void AlongSide(std::vector<Point>& places, int from, int to, int at, bool upright, int step)
{
    for (int along = from; along <= to; along += step) places.push_back(upright ? Point{at, along} : Point{along, at});
}

// The places tried, best first: left of the control, centred on its height; right of it; above and
// below its middle; above and below its two ends; then anywhere else along its four sides; last
// inside its top-left corner. None stands off a corner, where it would read as the neighbour's.
std::vector<Point> Candidates(const Rect& control, int diameter)
{
    const int reach = diameter / 2 + Gap;
    const int middle = control.y + control.h / 2, centre = control.x + control.w / 2;
    const int left = control.x + diameter / 2, right = control.x + control.w - diameter / 2;
    const int top = control.y + diameter / 2, bottom = control.y + control.h - diameter / 2;
    const int outLeft = control.x - reach, outRight = control.x + control.w + reach;
    const int outTop = control.y - reach, outBottom = control.y + control.h + reach;
    std::vector<Point> places = {{outLeft, middle},   {outRight, middle}, {centre, outTop}, {centre, outBottom},
                                 {left, outTop},      {left, outBottom}, {right, outTop},  {right, outBottom}};
    const int step = std::max(1, diameter / 2);
    AlongSide(places, top, bottom, outLeft, true, step);
    AlongSide(places, top, bottom, outRight, true, step);
    AlongSide(places, left, right, outTop, false, step);
    AlongSide(places, left, right, outBottom, false, step);
    places.push_back({control.x + reach, control.y + reach});
    return places;
}

} // namespace

std::vector<CalloutDisc> PlaceCalloutDiscs(const std::vector<Rect>& controls, const ShownOnScreen& shown,
                                           const Rect& room, int diameter)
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
            cost += Overlap(box, shown.words) * WordsCost + Overlap(box, shown.seen) * SeenCost +
                    Overlap(box, shown.labels) * LabelCost;
            if (cost < bestCost) {
                bestCost = cost;
                best = candidates[c];
            }
        }
        discs.push_back({best});
    }
    return discs;
}
