#pragma once
// A box trigger volume. Contacts are reported for pairs in which at least one side is a body
// (the runner), so static triggers never test each other.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class Collider : public Component {
public:
    Collider() { runsUpdate_ = false; }
    Vector3 center;           // relative to the object
    Vector3 size{1, 1, 1};    // full extents, scaled with the object
    bool isTrigger = true;
    bool body = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // World-space box, kept while the object stays where it is.
    Vector3 worldCenter() const;
    Vector3 worldSize() const;
    bool Overlaps(const Collider& o) const;

private:
    void Refresh() const;

    mutable Vector3 keptCenter_, keptSize_, boxCenter_, boxSize_;
    mutable uint32_t stamp_ = 0;
    mutable bool kept_ = false;
};

}  // namespace dl
