#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/StepList.h"

namespace dl {
namespace {

// A member whose visit may change the list; `order` is its place.
struct Member {
    uint64_t order;
    std::function<void()> onVisit;
};

// Members 1 to 5 in the list, the others at hand to join.
struct Walker {
    std::vector<Member> members = std::vector<Member>(12);
    StepList<Member> list{2};  // little room: changes while walking move the storage
    std::vector<uint64_t> visited;

    Walker() {
        for (uint64_t i = 0; i < members.size(); ++i) members[i].order = i;
        for (uint64_t i = 1; i <= 5; ++i) list.Add(i, &members[i]);
    }
    // Each change is made once, at the first visit of its member.
    std::vector<uint64_t> Walk() {
        visited.clear();
        list.ForEach([this](Member& m) {
            visited.push_back(m.order);
            if (auto change = std::exchange(m.onVisit, nullptr)) change();
        });
        return visited;
    }
};

// A walk visits the members it began with that are still there when it reaches them; one that joins
// during it, wherever its place, or leaves and comes back, is first visited by the next walk.
TEST(StepList, AWalkVisitsTheMembersItBeganWithAndTheOnesThatJoinWaitForTheNext) {
    struct Case {
        const char* what;
        std::function<void(Walker&)> arrange;
        std::vector<uint64_t> visits, next;
    };
    const std::vector<Case> cases = {
        {"nothing changes", [](Walker&) {}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"the visited one leaves",
         [](Walker& t) { t.members[2].onVisit = [&t] { t.list.Remove(2); }; },
         {1, 2, 3, 4, 5},
         {1, 3, 4, 5}},
        {"the next one leaves",
         [](Walker& t) { t.members[2].onVisit = [&t] { t.list.Remove(3); }; },
         {1, 2, 4, 5},
         {1, 2, 4, 5}},
        {"one joins behind and one ahead",
         [](Walker& t) {
             t.members[3].onVisit = [&t] {
                 t.list.Add(0, &t.members[0]);
                 t.list.Add(9, &t.members[9]);
             };
         },
         {1, 2, 3, 4, 5},
         {0, 1, 2, 3, 4, 5, 9}},
        {"one ahead leaves and comes back",
         [](Walker& t) {
             t.members[2].onVisit = [&t] {
                 t.list.Remove(4);
                 t.list.Add(4, &t.members[4]);
             };
         },
         {1, 2, 3, 5},
         {1, 2, 3, 4, 5}},
        {"the last one leaves on its own visit",
         [](Walker& t) { t.members[5].onVisit = [&t] { t.list.Remove(5); }; },
         {1, 2, 3, 4, 5},
         {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Walker t;
        c.arrange(t);
        EXPECT_EQ(t.Walk(), c.visits) << c.what;
        EXPECT_EQ(t.Walk(), c.next) << c.what << ", the walk after";
    }
}

// A visit that runs a walk of its own, which moves the list: the walk within sees the members that
// joined before it began, and the walk around it finds its place again and leaves them for the next.
TEST(StepList, AWalkWithinAVisitSeesTheChangesBeforeItAndTheWalkAroundItKeepsItsPlace) {
    Walker t;
    std::vector<uint64_t> inner;
    t.members[2].onVisit = [&] {
        for (uint64_t i = 6; i <= 11; ++i) t.list.Add(i, &t.members[i]);
        t.list.Remove(3);
        t.list.ForEach([&](Member& m) { inner.push_back(m.order); });
    };
    EXPECT_EQ(t.Walk(), (std::vector<uint64_t>{1, 2, 4, 5}));
    EXPECT_EQ(inner, (std::vector<uint64_t>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(t.Walk(), (std::vector<uint64_t>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
}

}  // namespace
}  // namespace dl
