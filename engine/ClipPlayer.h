#pragma once
// The animation clips of a model made of parts: each state of the object's animator moves some of
// its parts (limbs, jaws, heads) while that state plays. Parts go back to their authored pose
// wherever no clip of the current state moves them. Tracks may also be kept to one value of the
// animator's "type", so a kind's forms look and move differently.
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace dl {

class GameObject;

class ClipPlayer : public Component {
public:
    enum class Channel { RotX, RotY, RotZ, PosX, PosY, PosZ, Scale };
    enum class Wave {
        Sine,  // amp × sin(2π t / period + phase), looping
        Ease,  // from 0 to amp over `period` seconds of the state, then held
        Hold,  // amp, as long as the state plays
    };
    static constexpr int kAnyState = -1;
    static constexpr int kAnyType = -1;

    Animator* animator = nullptr;  // the object's own
    // When set, the clips rest while the object is not within this far ahead of the camera (or is
    // behind it): scenery that no one can see does not move.
    float restBeyond = 0;

    // Authoring, while the template is built.
    int Part(GameObject& part);
    void Add(int part, int state, Channel ch, Wave w, float amp, float period = 1, float phase = 0,
             int type = kAnyType);

    // How far from this object's place the point `local` of the part `t` (this object or one under
    // it) can ever be, whatever the clips make of the parts: turns keep lengths, so what bounds it is
    // the length of each link up the hierarchy, stretched as far as the clips can move and scale it.
    float Reach(const Transform& t, Vector3 local) const;
    // The same bound axis by axis in this object's own frame, scaled by it but not turned: the link
    // that hangs from this object is bounded along each axis rather than by its length, so a part
    // held high above the monster's place is not taken to reach as far along the corridor.
    Vector3 ReachAxes(const Transform& t, Vector3 local) const;

    void Awake() override;
    void Update() override;
    void MakePose() override;

private:
    // One link of a part's hierarchy as the clips can make it: its authored place and size, how far
    // its clips move it along each axis and in all, and how much they grow it.
    struct Link {
        Vector3 position, scale, moves;
        float moved, grows;
    };
    Link LinkOf(const Transform& n) const;

    struct PartPose {
        GameObject* go;
        Vector3 position;  // authored
        Quaternion rotation;
        Vector3 scale;
        Vector3 dPos, dEuler;
        float dScale;
        // What was written last: a part whose pose did not change is not written again.
        Vector3 shownPos, shownEuler;
        float shownScale;
        bool shown;
    };
    struct Track {
        int part, state, type;
        Channel ch;
        Wave wave;
        float amp, period, phase;
    };
    const Transform* camera_ = nullptr;
    // The clip moment posed last: the pose is made from it alone, so the same moment poses the same.
    int posedState_ = 0, posedType_ = 0;
    float posedTime_ = 0;
    bool posed_ = false;
    bool typed_ = false;  // some track is kept to one "type": only then is it read
    static constexpr int kUnknown = -2;
    int typeParam_ = kUnknown;  // where the animator keeps "type", once looked up
    std::vector<PartPose> parts_;
    std::vector<Track> tracks_;
};

}  // namespace dl
