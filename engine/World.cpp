/*
 * Runs the life of every game object: creation, waking, enabling, the per-frame steps, destruction
 * and scene changes. Scenes and prefabs are made between BeginBuild and EndBuild, which hold Awake
 * back until the whole set exists. Enabling queues a component for Start, and from Start on it
 * sits in the list that Step visits for Update. Removal comes in two stages: Destroy marks an
 * object, and FlushDestroyed later tells its components and frees it, once nothing in the world's
 * own lists points at it. Game code runs inside most of these loops and may change the same lists,
 * so they go by index or only mark entries.
 */
#include "engine/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Render.h"
#include "engine/UI.h"

namespace dl {

// The audio and UI systems receive this world while it is still being constructed: objects_ and
// the other members declared after them do not exist yet, so their constructors must not reach for
// those.
World::World(IPreferences& prefs)
    : prefs_(prefs), audio_(std::make_unique<AudioSystem>(*this)), ui_(std::make_unique<UISystem>(*this)) {
    startQueue_.reserve(512);
    startLater_.reserve(512);
    routines_.reserve(64);
    poses_.reserve(1024);
    colliders_.reserve(256);
    contacts_.reserve(256);
    contactsNow_.reserve(256);
    bodies_.reserve(256);
    // The drawn seed is kept beside the generator so that PerformLoad can later tell whether
    // someone has replaced it.
    systemSeed_ = Random::EntropySeed();
    random_.Seed(systemSeed_);
}

World::~World() {
    // Every component is told, as an unload tells it, objects kept across loads too: one that holds
    // a place in something outlasting the world (the ad network's listeners, the store's) gives it up
    // in its OnDestroy. What those steps create is torn down in the next pass; a few passes at most.
    for (int pass = 0; pass < 4 && !objects_.empty(); ++pass) DestroyRoots(true);
    // Routine frames go before the objects, because what they hold may refer to their owners.
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
    poses_.clear();
    // Components may look at each other while going away; keep every object until all are gone.
    for (auto& o : objects_) o->pendingDestroy_ = true;
    objects_.clear();
}

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *go;
    // New objects carry the serial of the scene being played; a child takes its parent's instead.
    // A child added under an object kept across loads (serial -1) is therefore kept as well.
    ref.sceneSerial_ = sceneSerial_;
    if (parent) {
        ref.transform_.parent_ = parent;
        parent->children_.push_back(&ref.transform_);
        ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        ref.sceneSerial_ = parent->gameObject().sceneSerial_;
    }
    // The vector owns the object through a pointer, so the returned reference stays good when
    // objects_ grows.
    objects_.push_back(std::move(go));
    ++objectsRevision_;
    return ref;
}

// Builds nest: a prefab instantiated inside a scene build only raises the depth, and the outermost
// call alone notes where the new objects begin.
void World::BeginBuild() {
    if (buildDepth_++ == 0) buildFrom_ = objects_.size();
}

// Inner builds return here at once; the outermost wakes everything made since BeginBuild, in
// creation order. Each component gets Awake and then OnEnable before the next one is reached, but
// all the objects already exist by then.
void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // The end is fixed before the first Awake. The depth is 0 again, so objects that an Awake
    // creates wake by themselves through AttachComponent or their own build and need no visit
    // here.
    size_t end = objects_.size();
    for (size_t i = buildFrom_; i < end; ++i) {
        GameObject& go = *objects_[i];
        for (size_t k = 0; k < go.components_.size(); ++k) {
            // An object that is off is left unwoken; Activate gives it Awake when it is first
            // switched on. The test is repeated for each component because the previous one's
            // Awake may have switched the object off.
            if (!go.activeInHierarchy_ || go.pendingDestroy_) break;
            Component& c = *go.components_[k];
            if (!c.awoken_) {
                c.awoken_ = true;
                Guard(c, "Awake", [&] { c.Awake(); });
            }
            if (c.enabled_ && !c.enabledCalled_ && go.activeInHierarchy_) EnableComponent(c);
        }
    }
}

GameObject* World::Instantiate(const Prefab& p) {
    return Instantiate(p, p.position, p.rotation);
}

// The place is set before the recipe runs, so the recipe and every Awake already see it. Inside a
// larger build the returned object has not been woken yet.
GameObject* World::Instantiate(const Prefab& p, Vector3 pos, Quaternion rot) {
    BeginBuild();
    GameObject& root = CreateObject(p.name + kCloneSuffix);
    root.transform_.SetLocalPosition(pos);
    root.transform_.SetLocalRotation(rot);
    try {
        p.recipe(root);
    } catch (...) {
        // The depth must come back down even on failure, or no later component would ever be
        // woken. What the recipe made before it threw stays in the world.
        EndBuild();
        throw;
    }
    EndBuild();
    return &root;
}

void World::AttachComponent(GameObject& go, Component& c) {
    ++objectsRevision_;
    // This number is the component's key in updaters_, so it must be given before anything can
    // enable the component.
    if (c.runsUpdate_) c.stepOrder_ = ++attachSerial_;
    // Awake is put off, not lost: EndBuild or Activate delivers it, and awoken_ keeps it to one
    // call.
    if (buildDepth_ > 0 || !go.activeInHierarchy_) return;
    c.awoken_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
    // Awake may have switched its object off, or off and on again; in the second case the
    // component is enabled already and must not be told twice.
    if (c.enabled_ && go.activeInHierarchy_ && !c.enabledCalled_) EnableComponent(c);
}

void World::Activate(GameObject& go) {
    go.activeInHierarchy_ = true;
    // During a build only the flags change here; EndBuild does the waking.
    if (buildDepth_ == 0) {
        for (size_t k = 0; k < go.components_.size(); ++k) {
            if (!go.activeInHierarchy_) return;  // a step switched it off again
            Component& c = *go.components_[k];
            if (!c.awoken_) {
                c.awoken_ = true;
                Guard(c, "Awake", [&] { c.Awake(); });
            }
            if (c.enabled_ && !c.enabledCalled_ && go.activeInHierarchy_) EnableComponent(c);
        }
    }
    // Parents come before children. A child whose own activeSelf_ is off stays off, and its whole
    // subtree with it.
    auto& kids = go.transform_.children_;
    for (size_t i = 0; i < kids.size() && go.activeInHierarchy_; ++i) {
        GameObject& ch = kids[i]->gameObject();
        if (ch.activeSelf_ && !ch.activeInHierarchy_) Activate(ch);
    }
}

// The flag drops first, so OnDisable already sees the object as inactive. activeSelf_ is left
// alone throughout, which is how Activate later knows which children to bring back.
void World::Deactivate(GameObject& go) {
    go.activeInHierarchy_ = false;
    for (size_t k = 0; k < go.components_.size(); ++k) {
        Component& c = *go.components_[k];
        if (c.enabledCalled_) DisableComponent(c);
    }
    auto& kids = go.transform_.children_;
    for (size_t i = 0; i < kids.size(); ++i) {
        GameObject& ch = kids[i]->gameObject();
        if (ch.activeInHierarchy_) Deactivate(ch);
    }
}

void World::EnableComponent(Component& c) {
    c.enabledCalled_ = true;
    // Only a component that has started goes straight back to the update list. A new one is added
    // by RunStarts, so Update cannot come before Start.
    if (c.started_ && c.runsUpdate_) updaters_.Add(c.stepOrder_, &c);
    // startQueued_ prevents a second entry when a component is switched off and on before its
    // Start.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::DisableComponent(Component& c) {
    c.enabledCalled_ = false;
    // Its last frame's pose is what stays in the picture while it is off.
    c.PoseNow();
    if (c.runsUpdate_) updaters_.Remove(c.stepOrder_);
    // Routines are ended, not paused: enabling the component again does not bring them back.
    StopRoutines(c);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

// Only marks the object. It stays in memory until FlushDestroyed, so pointers to it hold for the
// rest of the frame, while Find and FindWithTag pass over it at once.
void World::Destroy(GameObject& go) {
    if (go.pendingDestroy_) return;
    go.pendingDestroy_ = true;
    doomed_.push_back(&go);
}

// Works on the whole tree from its topmost parent, whichever member is passed in, because
// DestroyRoots decides by the root's serial alone. The serial -1 marks the tree as kept.
void World::DontDestroyOnLoad(GameObject& go) {
    GameObject* root = &go;
    while (root->transform_.parent_) root = &root->transform_.parent_->gameObject();
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->sceneSerial_ = -1;
        for (Transform* c : o->transform_.children_) stack.push_back(&c->gameObject());
    }
}

// Searches in creation order, as removals from objects_ keep the order of the rest; among several
// matches the oldest active one wins.
GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->pendingDestroy_ && o->tag == tag) return o.get();
    return nullptr;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && !o->pendingDestroy_ && o->name == name) return o.get();
    return nullptr;
}

Camera* World::mainCamera() const {
    // Only the first tagged object is asked: if it has no Camera the result is null, even when
    // another tagged object has one.
    GameObject* o = FindWithTag("MainCamera");
    return o ? o->GetComponent<Camera>() : nullptr;
}

void World::RegisterCollider(Collider* c) {
    c->stepOrder_ = ++registerSerial_;
    colliders_.push_back(c);
    // Room for every box now, so the trigger pass never grows it in play; grown as the list grows,
    // not one at a time.
    bodies_.reserve(colliders_.capacity());
}
// Contacts remembered from the last frame are dropped too, so that no pointer to a departed
// collider is carried into the next pass.
void World::UnregisterCollider(Collider* c) {
    activeColliders_.Remove(c->stepOrder_);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    auto touches = [c](const Contact& k) { return k.a == c || k.b == c; };
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), touches), contacts_.end());
}
void World::RegisterAnimator(Animator* a) {
    a->stepOrder_ = ++registerSerial_;
}
void World::UnregisterAnimator(Animator* a) {
    activeAnimators_.Remove(a->stepOrder_);
}

void World::SetColliderActive(Collider* c, bool on) {
    if (on)
        activeColliders_.Add(c->stepOrder_, c);
    else
        activeColliders_.Remove(c->stepOrder_);
}

void World::SetAnimatorActive(Animator* a, bool on) {
    if (on)
        activeAnimators_.Add(a->stepOrder_, a);
    else
        activeAnimators_.Remove(a->stepOrder_);
}

// ---------------------------------------------------------------- routines

void World::StartRoutine(Component& owner, Routine r) {
    // The world owns the coroutine frame from here on, and must destroy it on each way out. An
    // accepted routine runs at once up to its first wait, before StartRoutine returns.
    Routine::Handle h = r.release();
    if (!h) return;
    // Awake may start routines: the object is active even though OnEnable has not run yet.
    if (!owner.enabled_ || !owner.go_->activeInHierarchy_ || owner.destroyed_) {
        h.destroy();
        log_.Info("routine not started: its component is not active");
        return;
    }
    // The promise gets pointers to the clock, not readings, so a wait begun many frames later can
    // still see the current time.
    h.promise().now = &time_.time;
    h.promise().frame = &time_.frameCount;
    routines_.push_back({&owner, h, false});
    ResumeRoutine(routines_.back());
}

bool World::ResumeRoutine(RoutineSlot& slotRef) {
    // The slot may move while the routine runs (it can start others); keep the handle.
    Routine::Handle h = slotRef.h;
    Component* owner = slotRef.owner;
    // Cleared before resuming so that an old wait is not tested again. A routine that suspends
    // without setting a new one counts as ready in the next pass.
    h.promise().wait = Routine::promise_type::Wait::None;
    h.resume();
    if (h.done()) {
        if (auto err = h.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                LogException(*owner, "routine", e.what());
            } catch (...) {
                LogException(*owner, "routine", "unknown exception");
            }
        }
        // The slot is looked up by handle, since slotRef may dangle after the vector has grown. It
        // is only marked here; DropKilledRoutines frees the frame once no pass is walking the
        // list.
        for (auto& s : routines_)
            if (s.h == h) s.killed = true;
        return false;
    }
    return true;
}

// Marking is all that can be done here: a routine may disable its own owner, and destroying a
// coroutine while it is running is undefined behaviour.
void World::StopRoutines(Component& owner) {
    for (auto& s : routines_)
        if (s.owner == &owner) s.killed = true;
}

void World::RunRoutines() {
    // The count is taken up front. Routines started during this pass have already run their first
    // part in StartRoutine and are next looked at in the following frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].killed) continue;
        auto& p = routines_[i].h.promise();
        bool ready = true;
        switch (p.wait) {
            case Routine::promise_type::Wait::Seconds:
                // The small margin absorbs rounding: a wake time of 2.0000000001 is met by the
                // frame at 2.0 instead of one frame late.
                ready = time_.time + 1e-9 >= p.wakeAt;
                break;
            case Routine::promise_type::Wait::Frame:
                ready = time_.frameCount >= p.wakeFrame;
                break;
            case Routine::promise_type::Wait::Operation:
                // A wait on a null operation counts as finished, so it cannot hang.
                ready = !p.op || p.op->isDone();
                break;
            case Routine::promise_type::Wait::None:
                break;
        }
        if (ready) ResumeRoutine(routines_[i]);
    }
    DropKilledRoutines();
}

void World::DropKilledRoutines() {
    bool anyKilled = false;
    for (auto& s : routines_) anyKilled |= s.killed;
    if (!anyKilled) return;
    for (auto& s : routines_)
        if (s.killed && s.h) {
            s.h.destroy();
            s.h = {};
        }
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const RoutineSlot& s) { return s.killed; }),
        routines_.end());
}

// ---------------------------------------------------------------- frame

float World::frameDuration() const {
    // A rate of zero or less means 60, as in Step, giving about 0.0167 seconds.
    return 1.0f / static_cast<float>(app_.targetFrameRate > 0 ? app_.targetFrameRate : 60);
}

void World::PoseForDrawing() {
    // Index by index: a pose asked for while they are made is made in this pass too.
    for (size_t i = 0; i < poses_.size(); ++i) {
        Component& c = *poses_[i];
        // Cleared before the pose is made, so that the component can be listed again from within
        // PoseNow.
        c.poseListed_ = false;
        c.PoseNow();
    }
    poses_.clear();
}

// Clearing runsUpdate_ matters as much as the removal: EnableComponent and RunStarts would
// otherwise put the component back.
void World::LeaveUpdates(Component& c) {
    c.runsUpdate_ = false;
    updaters_.Remove(c.stepOrder_);
}

void World::RunStarts() {
    // Start may enable further components, which join the end of the queue and are started in this
    // same pass. Because the loop goes by index, the vector may grow under it.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        // FlushDestroyed blanks the entries of destroyed components.
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enabledCalled_) continue;  // re-queued when enabled again
        c->started_ = true;
        // Listed before Start is called, so its first Update follows in the same frame, and also
        // when Start throws, since Guard only logs that.
        if (c->runsUpdate_) updaters_.Add(c->stepOrder_, c);
        Guard(*c, "Start", [c] { c->Start(); });
    }
    startQueue_.clear();
}

World::Contact World::MakeContact(Collider* a, Collider* b) {
    // Two colliders on one object are told apart by their own ids.
    auto key = [](const Collider* c) {
        // The object's id fills the upper half and the collider's the lower: ids 5 and 7 give 5 *
        // 2^32 + 7 = 21474836487. Going through uint32_t first keeps a negative id from spilling
        // its sign bits into the other half.
        return static_cast<uint64_t>(static_cast<uint32_t>(c->gameObject().GetInstanceID())) << 32 |
               static_cast<uint32_t>(c->GetInstanceID());
    };
    uint64_t ka = key(a), kb = key(b);
    return ka < kb ? Contact{a, b, ka, kb} : Contact{b, a, kb, ka};
}

// Finds the overlapping pairs of this frame and tells OnTriggerEnter for those that did not
// overlap in the last one. Two colliders that are both not bodies are never compared.
void World::RunTriggers() {
    contactsNow_.clear();
    // Bodies first; the others are read straight from the list of enabled colliders, body by body
    // (there is mostly one). A collider that has moved and cannot reach a body along the corridor (a
    // monster passed long ago) is passed over without working out its box; the others' boxes are
    // worked out once and kept by their colliders until they move.
    bodies_.clear();
    activeColliders_.ForEachStill([this](Collider& c) {
        if (c.body) bodies_.push_back(&c);
    });
    for (size_t i = 0; i < bodies_.size(); ++i) {
        const Collider::Box& a = bodies_[i]->worldBox();
        // Starting at i + 1 meets each pair of bodies once and never a body with itself.
        for (size_t j = i + 1; j < bodies_.size(); ++j)
            if (a.Overlaps(bodies_[j]->worldBox()))
                contactsNow_.push_back(MakeContact(bodies_[i], bodies_[j]));
        Collider* body = bodies_[i];
        activeColliders_.ForEachStill([&](Collider& c) {
            if (c.body) return;
            if (const Collider::Box* b = c.BoxNear(a); b && a.Overlaps(*b))
                contactsNow_.push_back(MakeContact(body, &c));
        });
    }
    auto less = [](const Contact& x, const Contact& y) {
        return x.keyA != y.keyA ? x.keyA < y.keyA : x.keyB < y.keyB;
    };
    // Sorting by key makes the order of events repeatable, and is what the binary search in last
    // frame's list relies on.
    std::sort(contactsNow_.begin(), contactsNow_.end(), less);
    contactsNow_.erase(std::unique(contactsNow_.begin(), contactsNow_.end()), contactsNow_.end());
    contacts_.swap(contactsNow_);
    // contactsNow_ now holds last frame's contacts.
    for (size_t i = 0; i < contacts_.size(); ++i) {
        // A copy, because a handler may lead to UnregisterCollider, which erases from contacts_
        // during this loop.
        Contact k = contacts_[i];
        // A pair touching in frames 10, 11 and 12 is told in frame 10 only. Once apart for a
        // frame, it is told again at the next touch.
        if (std::binary_search(contactsNow_.begin(), contactsNow_.end(), k, less)) continue;
        auto tell = [this](Collider& self, Collider& other) {
            GameObject& go = self.gameObject();
            for (size_t c = 0; c < go.components_.size(); ++c) {
                Component& comp = *go.components_[c];
                // Both sides are tested for every component, as the handler before may have
                // disabled either.
                if (comp.enabledCalled_ && other.isActiveAndEnabled())
                    Guard(comp, "OnTriggerEnter", [&] { comp.OnTriggerEnter(other); });
            }
        };
        if (!k.a->isActiveAndEnabled() || !k.b->isActiveAndEnabled()) continue;
        tell(*k.a, *k.b);
        // The first side's handlers may have switched one of the two off, in which case the second
        // side hears nothing.
        if (k.a->isActiveAndEnabled() && k.b->isActiveAndEnabled()) tell(*k.b, *k.a);
    }
}

void World::Step() {
    inFrame_ = true;
    const int rate = app_.targetFrameRate > 0 ? app_.targetFrameRate : 60;
    const float dt = static_cast<float>(1.0 / rate);
    time_.deltaTime = time_.unscaledDeltaTime = dt;
    ++time_.frameCount;
    // Counted from the last change of rate, so a boundary a whole number of seconds after any frame
    // is met exactly (see Time::Seconds); the level's clock is the difference of two such readings.
    if (rate != clockRate_) {
        // clockRate_ starts at 0, so the first frame comes through here as well. On a change from
        // 60 to 30 at time 2.0, counting restarts from 2.0 and this frame is the first at the new
        // rate.
        clockRate_ = rate;
        clockFrom_ = time_.time;
        clockFrames_ = 0;
    }
    time_.time = clockFrom_ + Time::Seconds(++clockFrames_, rate);
    time_.timeSinceLevelLoad = time_.time - levelFrom_;
    // Without a real clock this follows the game time, which keeps runs without a window
    // repeatable.
    time_.realtimeSinceStartup = realClock_ ? realClock_() : time_.time;

    input_.Sample();
    ui_->ProcessPointer(input_);
    RunStarts();
    updaters_.ForEach([this](Component& c) { Guard(c, "Update", [&c] { c.Update(); }); });
    if (services_.dispatcher) services_.dispatcher->RunPending();
    RunRoutines();
    activeAnimators_.ForEach([dt](Animator& a) { a.Advance(dt); });
    RunTriggers();
    FlushDestroyed();

    if (pendingAsync_) {
        // The progress is paced by frames, not by work done: from 0 it reads 0.3, 0.6, 0.9, and
        // the load happens whole in the frame that reaches 0.9.
        pendingAsync_->SetProgress(std::min(0.9f, pendingAsync_->progress() + 0.3f));
        if (pendingAsync_->progress() >= 0.9f) {
            // Taken out of the member first, so that the new scene's Awake can request another
            // asynchronous load without it being lost.
            auto op = std::move(pendingAsync_);
            PerformLoad(pendingAsyncIndex_);
            op->Complete();
        }
    }
    if (pendingLoad_ >= 0) {
        int idx = pendingLoad_;
        // Reset before loading: a LoadScene call made while the new scene wakes is then kept for
        // the end of the next frame.
        pendingLoad_ = -1;
        PerformLoad(idx);
    }
    inFrame_ = false;
}

void World::FlushDestroyed() {
    if (doomed_.empty()) return;
    // An OnDestroy may call Destroy, which appends to doomed_; the growing list is worked through
    // to its end here.
    for (size_t i = 0; i < doomed_.size(); ++i) DestroyNow(*doomed_[i]);
    doomed_.clear();
    for (auto& c : startQueue_)
        if (c && c->destroyed_) c = nullptr;
    for (auto& s : routines_)
        if (s.owner->destroyed_) s.killed = true;
    DropKilledRoutines();  // while their owners still exist
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->pendingDestroy_; }),
                   objects_.end());
    ++objectsRevision_;
}

// Tells and detaches a whole subtree without freeing it; FlushDestroyed frees the memory
// afterwards. Deactivating first puts OnDisable before OnDestroy.
void World::DestroyNow(GameObject& go) {
    go.pendingDestroy_ = true;
    if (go.activeInHierarchy_) Deactivate(go);
    for (size_t k = 0; k < go.components_.size(); ++k) {
        Component& c = *go.components_[k];
        // An object may be reached twice, once on its own and once through its parent; this keeps
        // OnDestroy to a single call.
        if (c.destroyed_) continue;
        // A component that was never woken is not told of its end either.
        if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
        c.destroyed_ = true;
        if (c.runsUpdate_) updaters_.Remove(c.stepOrder_);
        if (c.poseListed_) {
            c.poseListed_ = false;
            poses_.erase(std::find(poses_.begin(), poses_.end(), &c));
        }
        StopRoutines(c);
    }
    for (Transform* ch : go.transform_.children_) DestroyNow(ch->gameObject());
    // Only an object whose parent lives on unlinks itself. Below a dying parent the link stays,
    // which keeps the children_ list unchanged while the loop above walks it.
    if (Transform* p = go.transform_.parent_; p && !p->gameObject().pendingDestroy_) {
        auto& c = p->children_;
        c.erase(std::remove(c.begin(), c.end(), &go.transform_), c.end());
        go.transform_.Forget();
        go.transform_.parent_ = nullptr;
    }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    scenes_.push_back({buildIndex, std::move(name), std::move(build)});
}

const std::string& World::activeSceneName() const {
    // The result is a reference, so the answer for no active scene needs a string that outlives
    // the call.
    static const std::string none;
    for (const auto& s : scenes_)
        if (s.index == activeIndex_) return s.name;
    return none;
}

void World::LoadScene(int buildIndex) {
    // In mid-frame the lists are being walked, so the load waits for the end of Step; of several
    // calls in one frame the last one counts.
    if (inFrame_)
        pendingLoad_ = buildIndex;
    else
        PerformLoad(buildIndex);
}

void World::LoadScene(std::string_view name) {
    for (const auto& s : scenes_)
        if (s.name == name) return LoadScene(s.index);
    // An unknown name fails at the call itself, whereas an unknown index is only noticed in
    // PerformLoad.
    throw std::invalid_argument("no scene named '" + std::string(name) + "'");
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
    // There is room for one request: a new one takes the place of a load still pending.
    pendingAsync_ = std::make_shared<AsyncOperation>();
    pendingAsyncIndex_ = buildIndex;
    return pendingAsync_;
}

void World::DestroyRoots(bool keptToo) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject& o = *objects_[i];
        // Children are skipped because DestroyNow reaches them through their root.
        if (!o.transform_.parent_ && (keptToo || o.sceneSerial_ >= 0)) Destroy(o);
    }
    FlushDestroyed();
}

void World::PerformLoad(int index) {
    const SceneInfo* info = nullptr;
    for (const auto& s : scenes_)
        if (s.index == index) info = &s;
    // Checked before anything is torn down, so a wrong index leaves the current scene standing.
    if (!info) throw std::invalid_argument("no scene with build index " + std::to_string(index));
    if (!seedReported_) {
        // Told once the first scene starts, when the front end's log is in place. A seed given by
        // --seed or a script is known already and stays out of the output.
        seedReported_ = true;
        if (random_.seed() == systemSeed_) {
            const std::string n = std::to_string(systemSeed_);
            log_.Info("random seed " + n + " (replay with --seed " + n + ")");
        }
    }
    // The old scene is gone, with its OnDisable and OnDestroy steps run, before the serial, the
    // level clock and the render settings change for the new one.
    DestroyRoots(false);
    ++sceneSerial_;
    activeIndex_ = index;
    levelFrom_ = time_.time;
    time_.timeSinceLevelLoad = 0;
    renderSettings_ = {};
    // Awake waits until the whole scene is built, so it can find any object of the scene, whatever
    // the order of creation.
    BeginBuild();
    try {
        info->build(*this);
    } catch (...) {
        EndBuild();
        throw;
    }
    EndBuild();
}

// ---------------------------------------------------------------- application

void World::SetApplicationPause(bool paused) {
    app_.isFocused = !paused;
    for (size_t i = 0; i < objects_.size(); ++i) {
        // The plain pointer stays good if a handler creates objects and objects_ moves its
        // contents.
        GameObject* o = objects_[i].get();
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            if (c.enabledCalled_) Guard(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
        }
    }
}

// Raises the flag and tells the enabled components, once however often it is called; Step itself
// does not look at the flag.
void World::Quit() {
    if (app_.quitRequested) return;
    app_.quitRequested = true;
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            if (c.enabledCalled_) Guard(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
        }
    }
}

void World::LogException(Component& c, const char* step, const char* what) {
    int status = 0;
    // Yields the readable name of the component's actual class. The buffer comes from malloc,
    // hence the free below, which accepts null; if demangling fails the raw name is logged.
    char* dem = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string type = status == 0 && dem ? dem : typeid(c).name();
    std::free(dem);
    log_.Error("exception in " + type + "." + step + " on '" + c.name() + "': " + what);
}

}  // namespace dl
