#include "tasks/EnemyGenerator.h"

#include <algorithm>

#include "corridor/Lanes.h"
#include "corridor/PoolManager.h"
#include "corridor/Runner.h"
#include "engine/PrefKeys.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl {

Ref<EnemyGenerator> EnemyGenerator::Instance;

namespace {

constexpr int kCopiesPerMonster = 2;
constexpr int kCopiesPerItem = 1;
constexpr float kMonsterAhead = 20;
constexpr float kItemAhead = 35;
constexpr int kMedkit = 0;
constexpr int kCoin = 1;

}  // namespace

void EnemyGenerator::Awake() {
    if (!Instance) Instance = this;
}

void EnemyGenerator::Start() {
    PoolManager& pools = *PoolManager::Instance;
    const std::vector<std::string>& unlocked = SaveLoad::Instance->gamedata->enemy;
    for (const Prefab* e : enemies) {
        if (std::find(unlocked.begin(), unlocked.end(), e->name) == unlocked.end()) continue;
        pools.CreatePool(*e, kCopiesPerMonster);
        active.push_back(e->GetInstanceID());
    }
    for (const Prefab* item : items) pools.CreatePool(*item, kCopiesPerItem);
    generate = false;
}

void EnemyGenerator::Update() {
    if (!generate) return;
    generate = false;

    Runner* runner = Runner::Instance.get();
    if (!runner) return;
    World& w = world();
    // On the player's very first run nothing comes before the first point is scored.
    if (runner->s < 1 && w.prefs().GetInt(keys::kPlayed) == 1) return;

    PoolManager& pools = *PoolManager::Instance;
    const float z = runner->camPos.z;

    const auto unlockedCount = static_cast<int>(SaveLoad::Instance->gamedata->enemy.size());
    randomEnemy = w.random().Range(0, unlockedCount);
    // An unlocked id that names no template (or none unlocked) leaves no kind to place; the pickup
    // still follows, so the draws stay in their usual order.
    const bool kindKnown = randomEnemy >= 0 && randomEnemy < static_cast<int>(active.size());
    // Without a task yet there are no wrong lanes to fill.
    const LanePattern* pattern = runner->generator ? runner->generator->direction() : nullptr;
    if (kindKnown && pattern) {
        const int32_t key = active[static_cast<size_t>(randomEnemy)];
        for (int lane = 0; lane < lanes::kCount; ++lane)
            if ((*pattern)[static_cast<size_t>(lane)] == 0)
                pools.Reuse(key, {lanes::X(lane), 0, z + kMonsterAhead});
    }

    randomItem = w.random().Range(0, 10);
    if (randomItem < 2) return;
    const int item = randomItem < 8 ? kCoin : kMedkit;
    const int lane = w.random().Range(0, lanes::kCount);
    pools.Reuse(items.at(static_cast<size_t>(item))->GetInstanceID(), {lanes::X(lane), 0, z + kItemAhead});
}

void EnemyGenerator::DisableAll() {
    // A drawn kind without a template has no copies to hide.
    if (randomEnemy < 0 || randomEnemy >= static_cast<int>(active.size())) return;
    PoolManager::Instance->DestroyObj(active[static_cast<size_t>(randomEnemy)]);
}

void EnemyGenerator::DisableItems(int id) {
    PoolManager::Instance->DestroyObj(items.at(static_cast<size_t>(id))->GetInstanceID());
}

}  // namespace dl
