// People as flat-shaded busts, lit from the upper left:
//   portrait  race=human|dedivez|alien|droid, sex=male|female, age=1 (a small child)|20|35|50|70|150,
//             seed=the person (the same face at every age), dress= and hat= (see Bust.h; a uniform by
//             default), their colour by accent=, look=grey for the retirement's memories; rough=1 for
//             a hard life (scars and stubble more likely). Every name is a face of its own.
// A face is drawn from a grammar, every part chosen by the seed: the jaw and chin, the cheekbones,
// the nose, the brows, the eyes and their colour, the ears, the hair's style and colour, a beard, a
// scar. Age shows step by step: lines at the eyes and brow, grey at the temples, then grey hair,
// sagging jaw and bags under the eyes, then white, thin hair and deep lines. The Dedivez are the
// tiger-like warriors of the game's texts: striped fur, a pale muzzle, round ears high on the head,
// amber eyes with slit pupils and whiskers; the Durerizi slender, grey and silver with large
// unblinking eyes.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

#include <cstdint>
#include <string>

struct Person {
    std::string race = "human";
    bool female = false;
    int age = 35;
    std::string dress = "uniform";
    std::string hat;
    bool rough = false;
    uint64_t seed = 0;
};

// The person's bust in the top-left `w` x `h` of the raster, over what is already there.
void DrawPerson(Raster& r, float w, float h, const Person& person, Rgb accent);
Raster Portrait(const PictureOrder& order, Lettering& lettering);
