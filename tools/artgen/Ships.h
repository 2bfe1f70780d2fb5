// Ships seen from above, built by the hull grammar of Hulls.h (a spine by size class in the faction's
// family, modules by the class's role) or, for what does not fly, by Stations.h:
//   ship  seed=the class's picture stem (its role and the faction that builds it), size=1..5 (fighter
//         to battleship), faction=federation|outerrim|coalition|dedivez|pirate (family and paint; a
//         wireframe without one is traced from the builder's hull), count=N for a formation,
//         view=combat|scene|wire|side|icon: combat on black, the see-through colour of the combat
//         screen, facing=left|right, state=shield|fire1..fire8 (the shield's hit and the shot of
//         each gun model, CombatLooks.h); scene on space; wire and side the cyan line art from above
//         and from the side; icon a blip of the fleet battle or the campaign (colour=blue|red,
//         shape=ship|dart|station|system, look=on when selected, ground=RRGGBB for what it lies on, black
//         if not said); missile for a missile in flight seen from the side; paint=RRGGBB for a hull
//         of no faction.
#pragma once

#include "Catalogue.h"
#include "Lettering.h"
#include "Raster.h"

Raster Ship(const PictureOrder& order, Lettering& lettering);
