/*
 * Faces yaw 180 on enabling, then hands StompPast a fresh distance each update.
 */
#include "monsters/trex/Trex.h"

#include "engine/World.h"

namespace dl {

void Trex::OnEnable() {
    Face({0, 180, 0});
}

void Trex::Update() {
    diff = DistanceAhead();
    StompPast(8, diff);
}

}  // namespace dl
