#pragma once
// The dressing of each section against the walls of a track tile: beds and curtains in the ward,
// pipes and grates in the sewer, lockers and desks in the school, pews and candles in the chapel.
// Every section's props are made once with the tile and only shown or hidden as it is laid.
#include "corridor/Sections.h"
#include "engine/GameObject.h"

namespace dl::content {

void AddSectionProps(GameObject& root, SectionLook& look);

}  // namespace dl::content
