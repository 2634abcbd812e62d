#pragma once
// The members of a frame step that take part in it now, kept in the order they joined the world, so
// the step visits only those instead of testing every member each frame. Members may join and leave
// while the step runs: the walk goes on after the last one visited, and visits only those that were
// members when it began. One that joins during a walk, or leaves and comes back, waits for the next
// walk wherever its place is, as one switched on for the first time waits for its start.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dl {

template <class T>
class StepList {
public:
    explicit StepList(size_t room) { items_.reserve(room); }

    void Add(uint64_t order, T* item) {
        auto at = Find(order);
        if (at != items_.end() && at->order == order) return;
        items_.insert(at, {order, item, walks_});
        moved_ = true;
    }
    void Remove(uint64_t order) {
        auto at = Find(order);
        if (at == items_.end() || at->order != order) return;
        items_.erase(at);
        moved_ = true;
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // The storage changes only together with moved_: until it is set, the walk keeps its place and
    // its end in registers instead of reading the vector back after every visit. A walk leaves it
    // set, so that a walk around it, whose visit started this one, looks for its place again.
    template <class F>
    void ForEach(F&& visit) {
        moved_ = false;
        const uint64_t walk = ++walks_;
        const Entry* at = items_.data();
        const Entry* end = at + items_.size();
        while (at != end) {
            if (at->joined >= walk) {
                ++at;
                continue;
            }
            const uint64_t order = at->order;
            visit(*at->item);
            if (!moved_) {
                ++at;
                continue;
            }
            moved_ = false;
            at = items_.data() + After(order);
            end = items_.data() + items_.size();
        }
        moved_ = true;
    }
    // A walk for a visit that neither adds nor removes members.
    template <class F>
    void ForEachStill(F&& visit) const {
        for (const Entry& e : items_) visit(*e.item);
    }

private:
    struct Entry {
        uint64_t order;
        T* item;
        uint64_t joined;  // walks_ when it joined: a walk begun after that visits it
    };
    struct Before {
        bool operator()(const Entry& e, uint64_t o) const { return e.order < o; }
        bool operator()(uint64_t o, const Entry& e) const { return o < e.order; }
    };
    size_t After(uint64_t order) const {
        return static_cast<size_t>(std::upper_bound(items_.begin(), items_.end(), order, Before{}) -
                                   items_.begin());
    }
    typename std::vector<Entry>::iterator Find(uint64_t order) {
        return std::lower_bound(items_.begin(), items_.end(), order, Before{});
    }

    std::vector<Entry> items_;
    uint64_t walks_ = 0;  // walks begun
    bool moved_ = false;
};

}  // namespace dl
