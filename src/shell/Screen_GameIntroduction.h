// The three messages that open every new game: how the captain starts out, who the captain is,
// and the news of the war.
#pragma once

#include <string>

// Shows, one after the other, the start ship's scene under `firstTopic` with the text of its size
// class, the captain's portrait with the text of the profession as the captain's race sees it,
// and the declaration of war.
void ShowGameIntroduction(const std::string& firstTopic);
