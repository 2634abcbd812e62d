#pragma once
// Monsters fade out as they reach the camera instead of filling it, and are gone just in front of
// it. Presentation only: it changes the alpha of their renderers, which no rule or contact reads.
// It also counts the monsters that go past the camera, for the cue of a wave passed unharmed.
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace dl {

class NearFade : public Component {
public:
    float distance = 1.5f;         // monsters nearer than this, in front of the camera, fade
    float gone = 0.3f;             // and nearer than this they are not drawn
    GameObject* exempt = nullptr;  // drawn whole all the same: the figure of a death moment

    void Update() override;
    // A monster marked with a FadeBody has come out.
    void Woke(const GameObject& root);
    // Monsters that have gone from in front of the camera to behind it, since the scene started.
    int passed() const { return passed_; }

private:
    struct Part {
        MeshRenderer* renderer;
        float alpha;   // as authored
        float reach;   // of its centre from its body's root, along the corridor
        Vector3 axes;  // the same along each of the root's own axes, before its turn
    };
    struct Body {
        GameObject* root;
        Component* pose;  // of its parts; null when not known
        size_t first, count;
        float depth;
        float reach;   // of its parts from its root, along the corridor
        Vector3 axes;  // the most of its parts' along each of the root's axes
        bool seen;
        int settled;  // +1 all parts at their own alpha, -1 all gone, 0 fading part by part
        bool marked;  // says when it comes out: looked at only while it is
        bool listed;  // in live_
    };
    void Find();
    float AlphaAt(float depth) const;
    int Settle(const Body& b, float depth, float reach) const;

    std::vector<Part> parts_;
    std::vector<Body> bodies_;
    std::vector<size_t> live_;  // the bodies looked at: those out, and every unmarked one
    std::vector<MeshRenderer*> scratch_;
    bool found_ = false;
    int passed_ = 0;
};

}  // namespace dl
