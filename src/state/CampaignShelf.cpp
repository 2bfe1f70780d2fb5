#include "state/CampaignShelf.h"

#include <algorithm>

void CampaignShelf::Begin(int tiers, size_t dataRows, size_t textRows)
{
    Empty();
    at_.assign(static_cast<size_t>(tiers), NotShelved);
    data_.reserve(dataRows);
    dataFlags_.reserve(dataRows);
    textFlags_.reserve(textRows);
    if (textCapacity_ < textRows) {
        texts_ = std::make_unique<TTableTextRow[]>(textRows);
        textCapacity_ = textRows;
    }
}

void CampaignShelf::Put(int tier, const TDataRow* rows, const uint8_t* flags, int count)
{
    at_[static_cast<size_t>(tier)] = static_cast<int32_t>(data_.size());
    data_.insert(data_.end(), rows, rows + count);
    dataFlags_.insert(dataFlags_.end(), flags, flags + count);
}

void CampaignShelf::Put(int tier, TTableTextRow* rows, const uint8_t* flags, int count)
{
    const auto rowCount = static_cast<size_t>(count);
    if (textRows_ + rowCount > textCapacity_) return;
    at_[static_cast<size_t>(tier)] = static_cast<int32_t>(textRows_);
    for (size_t r = 0; r < rowCount; ++r)
        for (int e = 0; e <= LastTextEntry; ++e) swap(texts_[textRows_ + r][e], rows[r][e]);
    textRows_ += rowCount;
    textFlags_.insert(textFlags_.end(), flags, flags + count);
}

bool CampaignShelf::Of(int tier, const TDataRow*& rows, const uint8_t*& flags) const
{
    if (static_cast<size_t>(tier) >= at_.size() || at_[static_cast<size_t>(tier)] == NotShelved) return false;
    const auto first = static_cast<size_t>(at_[static_cast<size_t>(tier)]);
    rows = data_.data() + first;
    flags = dataFlags_.data() + first;
    return true;
}

bool CampaignShelf::Of(int tier, TTableTextRow*& rows, const uint8_t*& flags)
{
    if (static_cast<size_t>(tier) >= at_.size() || at_[static_cast<size_t>(tier)] == NotShelved) return false;
    const auto first = static_cast<size_t>(at_[static_cast<size_t>(tier)]);
    rows = texts_.get() + first;
    flags = textFlags_.data() + first;
    return true;
}

void CampaignShelf::Empty()
{
    for (size_t r = 0; r < textRows_; ++r)
        for (TableText& text : texts_[r])
            if (!text.empty()) text = "";
    textRows_ = 0;
    data_.clear();
    dataFlags_.clear();
    textFlags_.clear();
    std::fill(at_.begin(), at_.end(), NotShelved);
}
