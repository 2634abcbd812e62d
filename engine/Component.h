#pragma once
// A behaviour on a game object. The world calls the steps at fixed moments of the frame:
// Awake (creation, or first activation of an object created inactive), OnEnable, Start (once, before
// the first Update), Update, OnDisable, OnDestroy, OnTriggerEnter, OnApplicationPause/Quit.
// One enabled while the frame's Updates run, for the first time or again, has its first Update in
// the next frame.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace dl {

class Collider;
class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *go_; }
    // Inline, and without a trip through the object: game code asks for these many times a frame.
    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return enabledCalled_; }

    // From Update, for a step that has nothing to do until its component is enabled again (or its
    // object activated): the frame leaves it out until then.
    void SkipUpdatesUntilEnabled();

    void StartCoroutine(Routine r);
    void StopAllCoroutines();

    // Pose work that only the picture sees waits until the frame is drawn: the component records
    // what the pose is made from and asks for MakePose(), which runs once before the next drawing, or
    // at once when something in play has to read the pose (or the component is switched off).
    // Inline: asked for by most animated parts in every frame; only the first ask since the last
    // drawing lists it.
    void PoseLater() {
        posePending_ = true;
        if (!poseListed_) ListPose();
    }
    bool posePending() const { return posePending_; }
    void PoseNow() {
        if (!posePending_) return;
        posePending_ = false;
        MakePose();
    }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Does nothing: a component that keeps it leaves the frame at its first call, which the walk
    // allows for, so the walk itself tests nothing after the call.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void MakePose() {}

protected:
    // Engine-side state holders (renderers, texts, UI) have no per-frame step and say so here,
    // which keeps them out of the frame loop.
    bool runsUpdate_ = true;

private:
    friend class GameObject;
    friend class World;
    void ListPose();
    GameObject* go_ = nullptr;
    Transform* transform_ = nullptr;
    World* world_ = nullptr;
    // Its place in the step that visits it: attach order for Update, registration order for the
    // engine's own steps.
    uint64_t stepOrder_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
    bool posePending_ = false;
    bool poseListed_ = false;  // in the world's list of poses to make before drawing
};

}  // namespace dl
