#pragma once

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace dl::codec {

// Object ids of a stream to small indices, open-addressed in storage the caller's arena provides:
// a record load is a few dozen ids, not worth a node each. The hash is seeded per table, so ids
// picked by hand cannot line up in one probe run.
class IdTable {
public:
    // `expected`: ids to hold before the table first grows.
    IdTable(std::pmr::memory_resource* arena, size_t expected);

    // False, changing nothing, when the id is already there.
    bool Insert(int32_t id, uint32_t value);
    // Adds the id or replaces its value.
    void Set(int32_t id, uint32_t value);
    // Null when the id is not there.
    const uint32_t* Find(int32_t id) const;
    bool Contains(int32_t id) const { return Find(id) != nullptr; }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        int32_t id = 0;
        uint32_t value = kEmpty;
    };

    size_t Home(int32_t id) const;
    Slot& Locate(int32_t id);
    void Grow();

    std::pmr::vector<Slot> slots_;
    size_t used_ = 0;
    int shift_;  // 64 - log2 of the slot count
    uint64_t seed_;
};

}  // namespace dl::codec
