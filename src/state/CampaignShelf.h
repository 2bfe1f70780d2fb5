// The rows of the planet stories' tables that a new game's clear moves aside while the tables hold
// what the campaign file's bytes brought (CampaignTierBytes). The read that follows most often finds
// the same bytes in the file: it takes the rows back, with their flags, instead of reading their
// lines again. Whatever that read does not take back is emptied at its end.
#pragma once

#include "state/Variables.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CampaignShelf {
public:
    // Empties the shelf and makes room for this many rows of each table, for tiers numbered below
    // `tiers`.
    void Begin(int tiers, size_t dataRows, size_t textRows);
    // Rows 0..count-1 of a tier, from `rows` on, with their flags: numbers are copied, texts moved
    // out of the table.
    void Put(int tier, const TDataRow* rows, const uint8_t* flags, int count);
    void Put(int tier, TTableTextRow* rows, const uint8_t* flags, int count);

    // The rows put aside for the tier and their flags; false when there are none.
    bool Of(int tier, const TDataRow*& rows, const uint8_t*& flags) const;
    bool Of(int tier, TTableTextRow*& rows, const uint8_t*& flags);

    // Gives the strings of the texts left back for the next texts set.
    void Empty();

private:
    std::vector<TDataRow> data_;
    std::vector<uint8_t> dataFlags_;
    // Texts cannot move once set, so their rows are made once, for as many as a clear needs.
    std::unique_ptr<TTableTextRow[]> texts_;
    size_t textCapacity_ = 0;
    size_t textRows_ = 0;
    std::vector<uint8_t> textFlags_;
    std::vector<int32_t> at_;  // by tier: its first row in data_ or texts_, or NotShelved
    static constexpr int32_t NotShelved = -1;
};
