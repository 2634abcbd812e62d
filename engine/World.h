#pragma once
// The engine: owns the objects of the loaded scene and of those that survive loads, and steps
// the frame loop:
//   input sampled -> UI pointer events -> Start -> Update -> dispatcher -> routines -> animators
//   -> trigger contacts -> end-of-frame destruction -> pending scene load.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Services.h"
#include "engine/StepList.h"
#include "engine/Time.h"

namespace dl {

class Animator;
class Camera;
class Collider;
class AudioSystem;
class PostProcessing;
class UISystem;

struct RenderSettings {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    bool fog = false;
    Color fogColor{0, 0, 0, 1};
    float fogStart = 20, fogEnd = 60;
    // The scene's full-screen effects, while one is enabled.
    PostProcessing* postProcessing = nullptr;
};

struct Application {
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool isFocused = true;
    // The game's choice; a window front end follows it each frame, a headless run only keeps it.
    bool fullscreen = false;
};

class World {
public:
    explicit World(IPreferences& prefs);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- services the engine offers the game
    // Kept by the frame loop alone: it counts the frames.
    const Time& time() const { return time_; }
    // The game reads the input; only the front ends, the drivers and the engine's own UI write it.
    const Input& input() const { return input_; }
    Input& inputSource() { return input_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    IPreferences& prefs() { return prefs_; }
    Application& application() { return app_; }
    RenderSettings& renderSettings() { return renderSettings_; }
    AudioSystem& audio() { return *audio_; }
    UISystem& ui() { return *ui_; }
    Services& services() { return services_; }

    // --- objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& p);
    GameObject* Instantiate(const Prefab& p, Vector3 pos, Quaternion rot);
    // Destroyed at the end of the frame, with its children.
    void Destroy(GameObject& go);
    void DontDestroyOnLoad(GameObject& go);
    // First active object with the tag.
    GameObject* FindWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;  // active objects only
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_)
            if (o->activeInHierarchy())
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o->activeInHierarchy()) o->GetComponents(out);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Moves on whenever an object or a component comes or goes: what was gathered from the objects
    // at one count still holds while it stands.
    uint64_t objectsRevision() const { return objectsRevision_; }
    Camera* mainCamera() const;

    // --- scenes
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
    // At the end of the current frame (or at once when called between frames).
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    // Loads over a few frames; the operation is done once the new scene is in place.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    int activeSceneIndex() const { return activeIndex_; }
    const std::string& activeSceneName() const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }

    // --- frame loop
    void Step();
    float frameDuration() const;
    // Makes the poses the last frames left for drawing (see Component::PoseLater); a front end calls
    // it before it collects what to draw, and so does anything that shows the scene as drawn.
    void PoseForDrawing();
    // Real clock for the bob of the runner; headless leaves it simulated.
    void SetRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }
    void SetApplicationPause(bool paused);
    void Quit();

    // Engine components register themselves here.
    void RegisterCollider(Collider* c);
    void UnregisterCollider(Collider* c);
    void RegisterAnimator(Animator* a);
    void UnregisterAnimator(Animator* a);
    // Told as they are enabled and disabled, so that the frame visits only the enabled ones.
    void SetColliderActive(Collider* c, bool on);
    void SetAnimatorActive(Animator* a, bool on);

    // Runs one component step and logs what it throws.
    template <class F>
    void Guard(Component& c, const char* step, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogException(c, step, e.what());
        } catch (...) {
            LogException(c, step, "unknown exception");
        }
    }

private:
    friend class GameObject;
    friend class Component;

    struct SceneInfo {
        int index;
        std::string name;
        SceneBuilder build;
    };
    struct RoutineSlot {
        Component* owner;
        Routine::Handle h;
        bool killed;
    };

    void Track(GameObject* go);
    void BeginBuild();
    void EndBuild();
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void AttachComponent(GameObject& go, Component& c);
    void StartRoutine(Component& owner, Routine r);
    void StopRoutines(Component& owner);
    bool ResumeRoutine(RoutineSlot& slot);
    // For a component whose Update does nothing: it is visited no more.
    void LeaveUpdates(Component& c);
    void RunStarts();
    void RunRoutines();
    void DropKilledRoutines();
    void RunTriggers();
    void FlushDestroyed();
    // Every root object (and those kept across loads too, when keptToo) destroyed at once.
    void DestroyRoots(bool keptToo);
    void DestroyNow(GameObject& go);
    void PerformLoad(int index);
    void LogException(Component& c, const char* step, const char* what);

    IPreferences& prefs_;
    Time time_;
    Input input_;
    Random random_;
    Log log_;
    Application app_;
    RenderSettings renderSettings_;
    Services services_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<UISystem> ui_;
    std::function<double()> realClock_;
    // The game clock: frames counted at the rate in force since it last changed, from the time then.
    int clockRate_ = 0;
    double clockFrom_ = 0;
    long long clockFrames_ = 0;
    double levelFrom_ = 0;  // the game time the active scene loaded at

    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t objectsRevision_ = 0;
    // Components with an Update that have started and are enabled.
    StepList<Component> updaters_{512};
    uint64_t attachSerial_ = 0, registerSerial_ = 0;
    std::vector<Component*> startQueue_, startLater_;
    std::vector<RoutineSlot> routines_;
    std::vector<Collider*> colliders_;
    StepList<Collider> activeColliders_{256};
    StepList<Animator> activeAnimators_{256};
    // Sides in the order of their objects' instance ids, so contacts are told in the same order
    // in every run, whatever the heap gave out.
    struct Contact {
        Collider* a;
        Collider* b;
        uint64_t keyA, keyB;  // keyA < keyB
        bool operator==(const Contact&) const = default;
    };
    static Contact MakeContact(Collider* a, Collider* b);
    std::vector<Contact> contacts_, contactsNow_;
    // This frame's bodies.
    std::vector<Collider*> bodies_;
    // Components with a pose to make before drawing, in the order they asked; room for all of them.
    std::vector<Component*> poses_;
    std::vector<GameObject*> doomed_;
    bool anyDoomed_ = false;

    std::vector<SceneInfo> scenes_;
    int activeIndex_ = -1;
    long sceneSerial_ = 1;
    int pendingLoad_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int pendingAsyncIndex_ = -1;
    int buildDepth_ = 0;
    size_t buildFrom_ = 0;
    bool inFrame_ = false;
    uint64_t systemSeed_ = 0;
    bool seedReported_ = false;
};

}  // namespace dl
