#pragma once
// An event without arguments whose listeners belong to components: a listener whose component has
// been destroyed is skipped and dropped.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace dl {

class Event {
public:
    void AddListener(Component& owner, std::function<void()> fn) {
        listeners_.push_back({Ref<Component>(&owner), std::move(fn)});
    }
    void Invoke() {
        for (size_t i = 0; i < listeners_.size();) {
            if (!listeners_[i].owner) {
                listeners_.erase(listeners_.begin() + static_cast<long>(i));
                continue;
            }
            auto fn = listeners_[i].fn;
            ++i;
            fn();
        }
    }
    size_t listenerCount() const { return listeners_.size(); }

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners_;
};

}  // namespace dl
