#pragma once
// Fixed sets of copies made once when the run starts, then handed out in strict rotation.
#include <deque>
#include <stdexcept>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace dl {

class GameObject;

class PoolManager : public Component {
public:
    static Ref<PoolManager> Instance;

    void Awake() override;

    // Makes `size` inactive copies, unless the template already has a pool.
    void CreatePool(const Prefab& prefab, int size);
    // Each form hands out the copy handed out longest ago, in use or not. Throw std::out_of_range,
    // changing nothing, for a key without a pool or (Reuse) a pool without copies.
    void Reuse(int32_t key, Vector3 position, Quaternion rotation);  // activates, then places
    void Reuse(int32_t key, Vector3 position);                       // places, then activates
    void Reuse(int32_t key);
    void DestroyObj(int32_t key);

    std::unordered_map<int32_t, std::deque<GameObject*>> pool;

private:
    std::deque<GameObject*>& QueueOf(int32_t key);
    GameObject& Next(int32_t key);
};

}  // namespace dl
