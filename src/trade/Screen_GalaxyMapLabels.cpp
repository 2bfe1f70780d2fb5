#include "trade/Screen_GalaxyMapLabels.h"

#include <algorithm>
#include <cstddef>

namespace {

// How far from its blip a block may be moved to find room, in what steps, and how many tries a
// search at one distance may spend before the next distance is allowed.
constexpr int LabelGap = 1;
constexpr int LabelReach = 48, LabelStep = 4;
constexpr long SearchBudget = 20000;

int OverlapArea(const Rect& a, const Rect& b)
{
    const Rect common = a.Intersect(b);
    return common.Empty() ? 0 : common.w * common.h;
}

// The places a step `out` from the blip, best first: under it, above it, right, left, then at its
// corners.
void AddPlacesAt(const LabelBlock& block, int out, std::vector<Rect>& places)
{
    const Rect& blip = block.blip;
    const int middleX = blip.x + blip.w / 2 - block.width / 2;
    const int middleY = blip.y + blip.h / 2 - block.height / 2;
    const int below = blip.y + blip.h + LabelGap + out, above = blip.y - LabelGap - block.height - out;
    const int right = blip.x + blip.w + LabelGap + out, left = blip.x - LabelGap - block.width - out;
    for (const Point at : {Point{middleX, below}, Point{middleX, above}, Point{right, middleY}, Point{left, middleY},
                           Point{right, below}, Point{left, below}, Point{right, above}, Point{left, above}})
        places.push_back({at.x, at.y, block.width, block.height});
}

class Search {
public:
    Search(const std::vector<LabelBlock>& blocks, const std::vector<Rect>& obstacles, const Rect& area)
        : blocks_(blocks), obstacles_(obstacles), area_(area), chosen_(blocks.size())
    {
    }

    // Every block at most `reach` from its blip, none on another; false when none was found.
    bool FitWithin(int reach)
    {
        candidates_.assign(blocks_.size(), {});
        for (size_t b = 0; b < blocks_.size(); ++b) {
            std::vector<Rect> places;
            for (int out = 0; out <= reach; out += LabelStep) AddPlacesAt(blocks_[b], out, places);
            for (const Rect& place : places)
                if (Free(place) && NearestToItsOwn(b, place)) candidates_[b].push_back(place);
            if (candidates_[b].empty()) return false;
        }
        tries_ = 0;
        return Place(0);
    }

    // Each block in turn where it covers least of what lies before it.
    void PlaceLeastCovering()
    {
        std::vector<Rect> taken = obstacles_;
        for (size_t b = 0; b < blocks_.size(); ++b) {
            std::vector<Rect> places;
            for (int out = 0; out <= LabelReach; out += LabelStep) AddPlacesAt(blocks_[b], out, places);
            int bestCover = -1;
            for (const Rect& place : places) {
                if (place.Intersect(area_) != place) continue;
                int cover = 0;
                for (const Rect& other : taken) cover += OverlapArea(place, other);
                if (bestCover < 0 || cover < bestCover) {
                    chosen_[b] = place;
                    bestCover = cover;
                }
                if (cover == 0) break;
            }
            taken.push_back(chosen_[b]);
        }
    }

    const std::vector<Rect>& Chosen() const { return chosen_; }

private:
    const std::vector<LabelBlock>& blocks_;
    const std::vector<Rect>& obstacles_;
    Rect area_;
    std::vector<Rect> chosen_;
    std::vector<std::vector<Rect>> candidates_;
    long tries_ = 0;

    bool Free(const Rect& place) const
    {
        if (place.Intersect(area_) != place) return false;
        return std::none_of(obstacles_.begin(), obstacles_.end(),
                            [&](const Rect& obstacle) { return !place.Intersect(obstacle).Empty(); });
    }

    // Nearer its own blip than any other, so that the player can tell whose name it is.
    bool NearestToItsOwn(size_t block, const Rect& place) const
    {
        const int own = EmptySpaceBetween(place, blocks_[block].blip);
        for (size_t other = 0; other < blocks_.size(); ++other)
            if (other != block && EmptySpaceBetween(place, blocks_[other].blip) <= own) return false;
        return true;
    }

    // Depth first: a block that finds no free place sends the search back to change the blocks
    // before it.
    bool Place(size_t block)
    {
        if (block == blocks_.size()) return true;
        for (const Rect& place : candidates_[block]) {
            if (++tries_ > SearchBudget) return false;
            bool clear = true;
            for (size_t earlier = 0; earlier < block && clear; ++earlier)
                clear = place.Intersect(chosen_[earlier]).Empty();
            if (!clear) continue;
            chosen_[block] = place;
            if (Place(block + 1)) return true;
        }
        return false;
    }
};

} // namespace

int EmptySpaceBetween(const Rect& a, const Rect& b)
{
    const int across = std::max({0, a.x - (b.x + b.w), b.x - (a.x + a.w)});
    const int along = std::max({0, a.y - (b.y + b.h), b.y - (a.y + a.h)});
    return std::max(across, along);
}

std::vector<Rect> PlaceLabelBlocks(const std::vector<LabelBlock>& blocks, const std::vector<Rect>& obstacles,
                                   const Rect& area)
{
    Search search(blocks, obstacles, area);
    for (int reach = 0; reach <= LabelReach; reach += LabelStep)
        if (search.FitWithin(reach)) return search.Chosen();
    search.PlaceLeastCovering();
    return search.Chosen();
}
