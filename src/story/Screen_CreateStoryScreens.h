// Creates the story subsystem's screens at start-up.
#pragma once

// The story screen; later calls change nothing.
void CreateStoryScreens();
