#pragma once
// Puts one unlocked monster kind into every wrong lane 20 units ahead, and maybe a pickup at 35.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace dl {

class EnemyGenerator : public Component {
public:
    static Ref<EnemyGenerator> Instance;

    std::vector<const Prefab*> enemies;  // one per monster id; the template's name is the id
    std::vector<const Prefab*> items;    // [0] medkit, [1] coin
    std::vector<int32_t> active;         // pool keys of the unlocked templates, in enemies order
    int32_t randomEnemy = 0;
    int32_t randomItem = 0;
    bool generate = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void DisableAll();
    void DisableItems(int id);
};

}  // namespace dl
