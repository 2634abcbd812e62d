/*
 * Waking makes this component the shared Instance; the pool calls are accepted and leave the pool
 * map untouched.
 */
#include "run/PoolManager.h"

namespace dl {

Ref<PoolManager> PoolManager::Instance;

void PoolManager::Awake() { Instance = this; }
void PoolManager::CreatePool(const Prefab&, int) {}
void PoolManager::Reuse(int32_t, Vector3, Quaternion) {}
void PoolManager::Reuse(int32_t, Vector3) {}
void PoolManager::Reuse(int32_t) {}
void PoolManager::DestroyObj(int32_t) {}

}  // namespace dl
