// Scenes and things of the world, drawn like posters: a few layered silhouettes against light.
//   scene  subject=bar|news|mission|victory|explosion|wedding|hideout|anomaly|artifact|room|deck|
//          mine|container|data|vial|company (trade=farm|mine|industry), in the accent= of
//          the faction it belongs to. A room of crew
//          combat is lit by its holder (state=red|grey|blue). look=grey for a memory. Pictures under
//          64 pixels are map marks on pure black, the colour the map sees through.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

#include <string>

Raster Scene(const PictureOrder& order, Lettering& lettering);
bool IsSceneSubject(const std::string& name);
