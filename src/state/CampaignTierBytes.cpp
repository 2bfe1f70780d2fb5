/*
 * Keeps the tiers' bytes in one buffer, with a span per tier pointing into it. Between BeginRead
 * and EndRead, Keep and Forget only queue span changes, so Of still answers from the last whole
 * read.
 */
#include "state/CampaignTierBytes.h"

namespace {

// Far above the 2 MB of the campaign's filled tiers: a larger file is read without keeping the rest.
constexpr size_t MaxKeptBytes = size_t{32} << 20;

} // namespace

CampaignTierBytes::Filled CampaignTierBytes::Of(int tier) const
{
    if (tier < 0 || static_cast<size_t>(tier) >= spans_.size()) return {};
    const Span span = spans_[static_cast<size_t>(tier)];
    // The view points into bytes_, so a later Keep or EndRead can invalidate it.
    return {{bytes_.data() + span.at, span.size}, span.rows};
}

void CampaignTierBytes::BeginRead(int tiers)
{
    spans_.resize(static_cast<size_t>(tiers));
    changes_.clear();
    bytesAtBegin_ = bytes_.size();
}

void CampaignTierBytes::Keep(int tier, std::string_view bytes, int rows)
{
    if (bytes_.size() + bytes.size() > MaxKeptBytes) {
        // The tier's older bytes would no longer match the rows this read brings.
        Forget(tier);
        return;
    }
    const Span span{static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(bytes.size()), rows};
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    changes_.push_back({tier, span});
}

void CampaignTierBytes::Forget(int tier)
{
    if (Of(tier).rows != 0) changes_.push_back({tier, Span{}});
}

void CampaignTierBytes::EndRead(bool whole)
{
    if (!whole) {
        // The spans are still unchanged here, so cutting off the appended bytes is enough to undo
        // the read.
        bytes_.resize(bytesAtBegin_);
        changes_.clear();
        return;
    }
    for (const Change& change : changes_) {
        Span& span = spans_[static_cast<size_t>(change.tier)];
        live_ += change.span.size;
        live_ -= span.size;
        span = change.span;
    }
    changes_.clear();
    held_ = true;
    // With 100 live bytes, 200 stored bytes stay as they are and 201 are compacted.
    if (bytes_.size() > 2 * live_) Compact();
}

void CampaignTierBytes::Compact()
{
    std::vector<char> kept;
    kept.reserve(live_);
    for (Span& span : spans_) {
        const auto first = bytes_.begin() + span.at;
        span.at = static_cast<uint32_t>(kept.size());
        kept.insert(kept.end(), first, first + span.size);
    }
    bytes_ = std::move(kept);
}
