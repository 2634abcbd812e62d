#pragma once
// A box trigger volume. Contacts are reported for pairs in which at least one side is a body
// (the runner), so static triggers never test each other.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace dl {

class Collider : public Component {
public:
    Collider() { runsUpdate_ = false; }
    Vector3 center;         // relative to the object
    Vector3 size{1, 1, 1};  // full extents, scaled with the object
    bool isTrigger = true;
    bool body = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // World-space box, kept while the object stays where it is.
    struct Box {
        Vector3 center, size;
        // Inline: the trigger pass asks it of every collider in every frame.
        bool Overlaps(const Box& o) const {
            // Along the corridor first: most boxes are far ahead or behind.
            return std::fabs(center.z - o.center.z) * 2 < size.z + o.size.z &&
                   std::fabs(center.x - o.center.x) * 2 < size.x + o.size.x &&
                   std::fabs(center.y - o.center.y) * 2 < size.y + o.size.y;
        }
    };
    const Box& worldBox() const;
    Vector3 worldCenter() const { return worldBox().center; }
    Vector3 worldSize() const { return worldBox().size; }
    bool Overlaps(const Collider& o) const { return worldBox().Overlaps(o.worldBox()); }
    // True when the box cannot reach the other along the corridor, told from the object's own
    // place without working out the box; false when unsure.
    bool FarAlong(const Box& o) const;
    // The box, unless it has moved since it was kept and cannot reach the other.
    const Box* BoxNear(const Box& o) const {
        if (Kept()) return &box_;
        return FarAlong(o) ? nullptr : &Refresh();
    }

private:
    bool Kept() const {
        return kept_ && transform().StampStill(stamp_) &&
               std::memcmp(&keptCenter_, &center, sizeof center) == 0 &&
               std::memcmp(&keptSize_, &size, sizeof size) == 0;
    }
    const Box& Refresh() const;

    mutable Vector3 keptCenter_, keptSize_;
    mutable Box box_;
    mutable uint32_t stamp_ = 0;
    mutable bool kept_ = false;
};

}  // namespace dl
