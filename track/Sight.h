#pragma once
// Where the main camera stands, for the scenery and part clips that measure against it every frame.
// The place is worked out again only when the camera or one of its parents has moved since the last
// ask, so a frame of many askers walks the camera's hierarchy once; an unchanged hierarchy gives the
// same place to the last bit.
#include <array>
#include <cstddef>

#include "engine/Component.h"
#include "engine/Math.h"

namespace dl {

class GameObject;
class Transform;

class Sight : public Component {
public:
    Sight() { runsUpdate_ = false; }

    // The one on the camera, or null when the camera has none (a scene built without it).
    static Sight* On(const GameObject* camera);

    Vector3 position();
    // The place of `camera`, through the sight when it is that camera's.
    static Vector3 PlaceOf(Sight* sight, const Transform& camera);
    // Whether any point within `reach` of z along the corridor can show: neither wholly behind the
    // camera nor wholly beyond the end of the fog, where everything is drawn in the fog's colour.
    bool MaySee(float z, float reach);

private:
    struct Link {
        const Transform* t;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    bool Unmoved() const;

    std::array<Link, 4> chain_{};
    size_t links_ = 0;  // 0: nothing kept
    Vector3 place_;
};

}  // namespace dl
