// Sound effects: short layered sounds made of tones and filtered noise, written as wave files.
//
//   effect <file> length=<seconds> role=interface|cue|alarm|weapon|explosion [variant=<group>] (Mix.h)
//     tone  wave=sine|triangle|saw|square pitch=<a>[><b>] | notes=<a>,<b>,.. step=<s> ring=<s>
//           fm=<ratio> index=<a>[><b>] vibrato=<rate>,<semitones> cutoff=<a>[><b>] drive=<x>
//     noise filter=low|band|high cutoff=<a>[><b>] q=<x> crackle=<hits per second>
//     echo  delay=<s> feedback=<x> mix=<x>
//   and on every tone and noise: at= len= attack= decay= release= gain= pulse=<Hz>
#pragma once

#include "soundgen/Recipe.h"

#include <string>
#include <vector>

namespace soundgen {

struct RenderedEffect {
    std::vector<double> samples;  // mono, before its loudness is set
    std::string role;
    std::string variant;
};

RenderedEffect RenderEffect(const Recipe& recipe);

}  // namespace soundgen
