/*
 * A hash table with linear probing over a power-of-two slot array. Inserts and lookups start at
 * the id's home slot and walk on, wrapping round, until they meet the id or an empty slot. Both
 * inserting methods grow the table before it passes half full, so an empty slot always ends the
 * walk, and nothing is removed, so no walk stops early at a hole.
 */
#include "codec/IdTable.h"

#include <algorithm>
#include <bit>

namespace dl::codec {
namespace {

uint64_t Seed(const void* self) {
    // The table's address differs from run to run (the system places the stack at random), and
    // splitmix64's finaliser spreads every bit of it.
    uint64_t z = reinterpret_cast<uintptr_t>(self);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    // Odd, so that the multiplication in Home gives different ids different products.
    return (z ^ (z >> 31)) | 1;
}

}  // namespace

// 31 expected ids ask for 62 slots and get 64, with a shift of 58. shift_ reads the size of
// slots_, so slots_ must stay declared first.
IdTable::IdTable(std::pmr::memory_resource* arena, size_t expected)
    : slots_(std::bit_ceil(std::max<size_t>(expected * 2, 8)), arena),
      shift_(64 - std::countr_zero(slots_.size())),
      seed_(Seed(this)) {}

size_t IdTable::Home(int32_t id) const {
    const uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(id)) + seed_) * seed_;
    return static_cast<size_t>(h >> shift_);  // the top bits: the best mixed of a product
}

IdTable::Slot& IdTable::Locate(int32_t id) {
    for (size_t i = Home(id);; i = (i + 1) & (slots_.size() - 1)) {
        Slot& s = slots_[i];
        if (s.value == kEmpty || s.id == id) return s;
    }
}

// UINT32_MAX marks an empty slot and must not be passed as a value. Growing moves the slots, so
// pointers from Find do not outlive an insert.
bool IdTable::Insert(int32_t id, uint32_t value) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Slot& s = Locate(id);
    if (s.value != kEmpty) return false;
    s = {id, value};
    ++used_;
    return true;
}

void IdTable::Set(int32_t id, uint32_t value) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Slot& s = Locate(id);
    if (s.value == kEmpty) ++used_;
    s = {id, value};
}

const uint32_t* IdTable::Find(int32_t id) const {
    for (size_t i = Home(id);; i = (i + 1) & (slots_.size() - 1)) {
        const Slot& s = slots_[i];
        if (s.value == kEmpty) return nullptr;
        if (s.id == id) return &s.value;
    }
}

void IdTable::Grow() {
    std::pmr::vector<Slot> old(slots_.size() * 2, slots_.get_allocator());
    old.swap(slots_);
    // Twice the slots means one more index bit. Home needs the new shift before the old entries
    // are put back.
    --shift_;
    for (const Slot& s : old) {
        if (s.value != kEmpty) Locate(s.id) = s;
    }
}

}  // namespace dl::codec
