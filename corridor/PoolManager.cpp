/*
 * Keeps one queue of copies per template, keyed by the template's instance ID, which CreatePool
 * must fill before Reuse or DestroyObj is called with that key. Handing out a copy only moves it
 * from head to tail, so the queue keeps its length.
 */
#include "corridor/PoolManager.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace dl {

Ref<PoolManager> PoolManager::Instance;

void PoolManager::Awake() {
    Instance = this;
}

void PoolManager::CreatePool(const Prefab& prefab, int size) {
    // A second call for the same template stops here and its size is ignored.
    auto [it, fresh] = pool.try_emplace(prefab.GetInstanceID());
    if (!fresh) return;
    auto& q = it->second;
    for (int i = 0; i < size; ++i) {
        GameObject* copy = world().Instantiate(prefab);
        copy->SetActive(false);
        q.push_back(copy);
    }
}

std::deque<GameObject*>& PoolManager::QueueOf(int32_t key) {
    auto it = pool.find(key);
    if (it == pool.end()) throw std::out_of_range("no pool for template " + std::to_string(key));
    return it->second;
}

GameObject& PoolManager::Next(int32_t key) {
    auto& q = QueueOf(key);
    if (q.empty()) throw std::out_of_range("the pool of template " + std::to_string(key) + " has no copies");
    // With copies A, B, C this returns A and leaves B, C, A, so the fourth call returns A again,
    // even if it is still out.
    GameObject* head = q.front();
    // Rotating in place rather than pop and push keeps the deque from taking and freeing blocks.
    std::rotate(q.begin(), q.begin() + 1, q.end());
    return *head;
}

void PoolManager::Reuse(int32_t key, Vector3 position, Quaternion rotation) {
    GameObject& go = Next(key);
    go.SetActive(true);
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
}

void PoolManager::Reuse(int32_t key, Vector3 position) {
    GameObject& go = Next(key);
    // Placed first, so whatever runs on activation already sees the new place.
    go.transform().SetPosition(position);
    go.SetActive(true);
}

void PoolManager::Reuse(int32_t key) {
    Next(key).SetActive(true);
}

void PoolManager::DestroyObj(int32_t key) {
    // Switched off in place: the rotation goes on from where it stood.
    for (GameObject* go : QueueOf(key))
        if (go->activeSelf()) go->SetActive(false);
}

}  // namespace dl
