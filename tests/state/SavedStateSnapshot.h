// Every value of the game state that a saved game holds, copied out in file order, so that a
// test can compare the whole saved state before and after an operation, or put it back.
#pragma once

#include "state/SaveGameFormat.h"

#include <cstdint>
#include <string>
#include <vector>

struct SavedStateSnapshot {
    std::vector<int32_t> numbers;
    std::vector<std::string> texts;
    bool operator==(const SavedStateSnapshot&) const = default;
};

inline SavedStateSnapshot TakeSavedStateSnapshot()
{
    struct Collector final : SavedValueVisitor {
        SavedStateSnapshot snapshot;
        void Number(int32_t& value) override { snapshot.numbers.push_back(value); }
        void Text(std::string& text) override { snapshot.texts.push_back(text); }
    } collector;
    VisitSavedGame(collector);
    return collector.snapshot;
}

inline void RestoreSavedStateSnapshot(const SavedStateSnapshot& snapshot)
{
    struct Restorer final : SavedValueVisitor {
        const SavedStateSnapshot& snapshot;
        size_t number = 0, text = 0;
        explicit Restorer(const SavedStateSnapshot& from) : snapshot(from) {}
        void Number(int32_t& value) override { value = snapshot.numbers.at(number++); }
        void Text(std::string& value) override { value = snapshot.texts.at(text++); }
    } restorer(snapshot);
    VisitSavedGame(restorer);
}
