// The facts of the game's data that the manual states in its running text, each written from the
// data as a phrase: the chapters set them as strings, \*[fact-NAME] ("only \*[fact-playable-factions]
// can be chosen"), so that the manual changes with the data instead of contradicting it. When the
// data no longer fits the sentence a fact stands in (no faction left to name), the fact is an
// error that sends the writer to the chapters.
#pragma once

#include "manual/ManualMarks.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

const std::vector<std::string>& ManualFactNames();

// Every fact's phrase by its name, from the program: the faction screen's playable factions, new
// games of each profession in each of them (where its captain begins, who owns the systems then),
// the shipyards' offers and the career's rules. Starts new games: the game state is a new game's
// afterwards.
std::map<std::string, std::string> ManualFactTexts();

// Writes `out`/facts.ms, the definitions of the facts the manual sets; a fact the marks name that
// the generator does not know is an error naming the manual's line.
void WriteManualFacts(const ManualMarks& marks, const std::filesystem::path& out);
