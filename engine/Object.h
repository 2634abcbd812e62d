#pragma once
// Base of everything the engine can hand out a weak handle to: game objects, components, templates.
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace dl {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among live objects; templates share the numbering, so it keys the pool.
    int32_t GetInstanceID() const { return id_; }

private:
    template <class T>
    friend class Ref;
    struct Life {
        bool alive = true;
    };
    int32_t id_;
    std::shared_ptr<Life> life_;
};

// A weak handle that reads as null once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p), life_(p ? static_cast<const Object*>(p)->life_ : nullptr) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return life_ && life_->alive ? p_ : nullptr; }
    // Reaching through a null handle throws, so the step doing it ends instead of the game.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        p_ = nullptr;
        life_.reset();
    }

private:
    T* checked() const {
        T* p = get();
        if (!p) throw std::logic_error("null or destroyed object reference");
        return p;
    }
    T* p_ = nullptr;
    std::shared_ptr<Object::Life> life_;
};

}  // namespace dl
