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

    void CreatePool(const Prefab& prefab, int size);
    void Reuse(int32_t key, Vector3 position, Quaternion rotation);
    void Reuse(int32_t key, Vector3 position);
    void Reuse(int32_t key);
    void DestroyObj(int32_t key);

    std::unordered_map<int32_t, std::deque<GameObject*>> pool;
};

}  // namespace dl
