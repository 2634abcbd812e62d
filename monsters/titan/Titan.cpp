/*
 * Turns about on enable, then feeds its distance ahead to StompPast.
 */
#include "monsters/titan/Titan.h"

#include "engine/World.h"

namespace dl {

void Titan::OnEnable() {
    Face({0, 180, 0});
}

void Titan::Update() {
    diff = DistanceAhead();
    StompPast(7, diff);
}

}  // namespace dl
