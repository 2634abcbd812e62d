#include "monsters/Kinds.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "corridor/FadeBody.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Render.h"

namespace dl {

namespace kinds {
// Each defined in its kind's folder, beside the model it builds.
extern const MonsterKind kAlien, kBanshee, kCobra, kDrago, kJawshark, kJeerachi, kMum, kNun, kPenywise,
    kSarancha, kScp196, kSirenhead, kSlenderman, kTarantul, kTitan, kTrex, kWendigo, kZubear;
}  // namespace kinds

namespace {

using namespace kinds;

// clang-format off
constexpr const MonsterKind* kKinds[] = {
    // bronze
    &kAlien, &kBanshee, &kCobra, &kDrago, &kJeerachi, &kWendigo,
    // silver
    &kJawshark, &kNun, &kScp196, &kTarantul, &kZubear,
    // gold
    &kMum, &kPenywise, &kSarancha, &kSirenhead, &kSlenderman, &kTitan, &kTrex,
};
// clang-format on
constexpr size_t kCount = std::size(kKinds);

// The kinds in id order: the order the templates are made and listed in, which the pools and the
// spawner's draws follow.
const std::array<const MonsterKind*, kCount>& ById() {
    static const auto sorted = [] {
        std::array<const MonsterKind*, kCount> a;
        std::copy(std::begin(kKinds), std::end(kKinds), a.begin());
        std::sort(a.begin(), a.end(),
                  [](const MonsterKind* x, const MonsterKind* y) { return x->id < y->id; });
        return a;
    }();
    return sorted;
}

// How far the model's parts can reach from its place, for the near fade: worked out once the whole
// model and its clips are built, with room for the rounding of world positions far down the corridor.
void Seal(GameObject& g) {
    auto* clips = g.GetComponent<ClipPlayer>();
    auto* body = g.GetComponent<FadeBody>();
    if (!clips || !body) return;
    body->pose = clips;
    std::vector<MeshRenderer*> parts;
    g.GetComponentsInChildren(parts, true);
    float reach = 0;
    body->partReach.clear();
    body->partAxes.clear();
    for (const MeshRenderer* r : parts) {
        const float part = clips->Reach(r->transform(), r->offset);
        body->partReach.push_back(part + 0.05f);
        body->partAxes.push_back(clips->ReachAxes(r->transform(), r->offset) + Vector3{0.05f, 0.05f, 0.05f});
        reach = std::max(reach, part);
    }
    body->reach = reach + 0.05f;
}

// Templates live as long as the program: their identities key the pools of every run.
const std::vector<std::unique_ptr<Prefab>>& Templates() {
    static const std::vector<std::unique_ptr<Prefab>> all = [] {
        std::vector<std::unique_ptr<Prefab>> v;
        for (const MonsterKind* kind : ById())
            v.push_back(std::make_unique<Prefab>(
                std::string(kind->id),
                [build = kind->build](GameObject& g) {
                    build(g);
                    Seal(g);
                },
                Vector3{}, Quaternion::Euler(0, 180, 0)));
        return v;
    }();
    return all;
}

}  // namespace

std::string_view RarityName(Rarity r) {
    constexpr std::string_view kNames[] = {"bronze", "silver", "gold"};
    return kNames[static_cast<size_t>(r)];
}

std::span<const MonsterKind* const> MonsterKinds() {
    return kKinds;
}

const MonsterKind* FindMonsterKind(std::string_view id) {
    for (const MonsterKind* k : kKinds)
        if (k->id == id) return k;
    return nullptr;
}

std::span<const std::string_view> MonsterIds() {
    static const auto ids = [] {
        std::array<std::string_view, kCount> a;
        for (size_t i = 0; i < kCount; ++i) a[i] = ById()[i]->id;
        return a;
    }();
    return ids;
}

const Prefab* MonsterTemplate(std::string_view id) {
    const auto& all = Templates();
    for (size_t i = 0; i < kCount; ++i)
        if (ById()[i]->id == id) return all[i].get();
    return nullptr;
}

std::vector<const Prefab*> MonsterTemplates() {
    std::vector<const Prefab*> out;
    for (const auto& p : Templates()) out.push_back(p.get());
    return out;
}

}  // namespace dl
