// The bytes of the campaign file that each filled tier of the planet stories' tables was last read
// from, through its last filled row. The campaign is the same for every game and is read at every
// new game and load. While the tables hold what the bytes brought, a tier that brings them again is
// passed by comparing them, without reading its lines into the tables again. Once the tables have
// been written otherwise, the rows are taken back from where a new game's clear moved them
// (CampaignShelf), or else the lines are read again; the bytes are then only compared with, so that
// the same file is not kept anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class CampaignTierBytes {
public:
    // The bytes tier n was read from through its last filled row, and how many rows they reach;
    // none where they are not known.
    struct Filled {
        std::string_view bytes;
        int rows = 0;
    };
    Filled Of(int tier) const;

    // Whether the tables hold what the bytes brought.
    bool Held() const { return held_; }

    // A read of the file keeps what it read only when it ends whole (EndRead(true)), and then the
    // tables hold it: a file that fails part-way leaves the tables, and what is known of them, as
    // they were.
    void BeginRead(int tiers);
    void Keep(int tier, std::string_view bytes, int rows);
    void Forget(int tier);
    void EndRead(bool whole);

    // Until the next read ends whole.
    void TablesWrittenOtherwise() { held_ = false; }

private:
    struct Span {
        uint32_t at = 0;
        uint32_t size = 0;
        int rows = 0;
    };
    struct Change {
        int tier;
        Span span;
    };
    std::vector<char> bytes_;  // the spans, where tiers read anew add theirs at the end
    std::vector<Span> spans_;  // by tier
    std::vector<Change> changes_;  // of the read under way
    size_t bytesAtBegin_ = 0;
    size_t live_ = 0;  // bytes that a span still refers to
    bool held_ = false;

    // Drops the bytes no span refers to any more, once they outweigh the rest.
    void Compact();
};
