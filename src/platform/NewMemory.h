// How the game takes new memory from the system. Every page a process touches for the first time
// costs a trap into the system, and on a virtual machine a dear one: the first frame of a large
// window paid more for the pages of its pixels and of its heap than for all its drawing. A huge
// page comes in one trap instead of five hundred and twelve.
#pragma once

#include <cstddef>

// From here on, the heap grows in huge pages where the system offers them, and blocks of less than
// a few megabytes come from it rather than from mappings of their own, which are new pages on every
// use. Called first thing in the program, before the heap has grown.
void TakeNewMemoryInHugePages();

// The pages of `bytes` at `at` (memory about to be written whole, a window's pixels) given to the
// process in one call instead of a trap each; nothing where the system cannot.
void FillInPages(void* at, size_t bytes);
