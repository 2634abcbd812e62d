/*
 * Numbers objects from an atomic counter; destruction clears the flag that Refs check.
 */
#include "engine/Object.h"

#include <atomic>

namespace dl {

static std::atomic<int32_t> g_nextId{1};

Object::Object() : id_(g_nextId.fetch_add(1)), life_(std::make_shared<Life>()) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace dl
