/*
 * Checks that the world position, rotation and scale of a transform match a plain walk up its
 * parents after any change in the hierarchy. The walk functions recompute each value from local
 * values alone and serve as the reference, and results are compared bit by bit. The fixture builds
 * root, mid and leaf in a chain, plus a separate object to reparent to. In a frame, Script makes a
 * change and Reader then reads the leaf, so a value kept from the frame before would be caught.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/World.h"

namespace dl {
namespace {

// The world placement as a walk up the hierarchy gives it, read fresh every time.
Vector3 Walk(const Transform* t, Vector3 v) {
    // Here v is a point in the local space of t, and each turn of the loop takes it one level up:
    // scale first, then rotate, then move. Another order would give another point. A null t
    // returns v untouched, so the local position of a root passes through exactly.
    for (; t; t = t->parent()) {
        const Vector3 s = t->localScale();
        v = t->localPosition() + t->localRotation() * Vector3{v.x * s.x, v.y * s.y, v.z * s.z};
    }
    return v;
}
// The parent's rotation stands on the left, since it is applied after the child's; quaternion
// products do not commute.
Quaternion WalkRotation(const Transform* t) {
    return t->parent() ? WalkRotation(t->parent()) * t->localRotation() : t->localRotation();
}
// Multiplies the scales axis by axis and leaves out the rotations between levels, so under a
// turned and unevenly scaled parent it is not the true stretch along the world axes.
Vector3 WalkScale(const Transform* t) {
    Vector3 s = t->localScale();
    if (t->parent()) {
        const Vector3 p = WalkScale(t->parent());
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

// Compares bytes, not values: 0 and -0 differ here although == calls them equal, and a difference
// in the last bit counts. T must be a plain value without padding, whose bytes would be arbitrary.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Runs one scripted change per frame, in Update, before the reader looks.
struct Script : Component {
    std::function<void()> step;
    void Update() override {
        // SetUp steps the world before a test has given a change, and calling an empty
        // std::function would throw.
        if (step) step();
    }
};

// Reads the leaf's world values each frame, so that they are kept from one frame to the next.
struct Reader : Component {
    Vector3 offset{0.25f, -0.5f, 1};
    Vector3 position, point, scale;
    Quaternion rotation;
    void Update() override {
        position = transform().position();
        point = transform().TransformPoint(offset);
        scale = transform().lossyScale();
        rotation = transform().rotation();
    }
};

struct TransformCacheTest : ::testing::Test {
    MemoryPreferences prefs;
    World world{prefs};
    GameObject& root = world.CreateObject("root");
    GameObject& mid = root.AddChild("mid");
    GameObject& leaf = mid.AddChild("leaf");
    GameObject& other = world.CreateObject("other");
    // The script must update before the reader in the same frame. Otherwise the reader would hold
    // values from before the change, and ExpectFresh would compare them with a walk made after it.
    Script* script = root.AddComponent<Script>();
    Reader* reader = leaf.AddComponent<Reader>();

    void SetUp() override {
        root.transform().SetLocalPosition({1, 2, 3});
        mid.transform().SetLocalPosition({0.5f, 0, -2});
        mid.transform().SetLocalEulerAngles({0, 30, 0});
        leaf.transform().SetLocalPosition({0, 1.5f, 0.75f});
        other.transform().SetLocalPosition({-4, 0, 10});
        world.Step();  // Start
    }
    // The values read inside the frame are those of a fresh walk after every change.
    void ExpectFresh(const std::string& what) {
        const Transform& t = leaf.transform();
        // The walk starts at the parent with the local position. Starting at the leaf with a zero
        // point would add a zero to that position, which can turn -0 into +0 and break the
        // comparison of bits.
        EXPECT_TRUE(Same(reader->position, Walk(t.parent(), t.localPosition()))) << what;
        EXPECT_TRUE(Same(reader->point, Walk(&t, reader->offset))) << what;
        EXPECT_TRUE(Same(reader->rotation, WalkRotation(&t))) << what;
        EXPECT_TRUE(Same(reader->scale, WalkScale(&t))) << what;
    }
};

TEST_F(TransformCacheTest, WorldValuesFollowEveryChangeAboveAndAtTheLeaf) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes pile up: each one works on the hierarchy as the earlier ones left it, so their
    // order matters, above all around the reparenting.
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"root position",
         [&] {
             root.transform().SetPosition({7, -1, 40});
         }},
        {"root rotation",
         [&] {
             root.transform().SetLocalEulerAngles({0, 180, 0});
         }},
        {"root scale",
         [&] {
             root.transform().SetLocalScale({2, 2, 0.5f});
         }},
        {"mid position",
         [&] {
             mid.transform().SetLocalPosition({0, 3, 0});
         }},
        {"mid rotation", [&] { mid.transform().SetRotation(Quaternion::Euler(10, 20, 30)); }},
        {"mid scale",
         [&] {
             mid.transform().SetLocalScale({1, 3, 1});
         }},
        {"leaf position in the world",
         [&] {
             leaf.transform().SetPosition({0, 0, 5});
         }},
        {"leaf rotation",
         [&] {
             leaf.transform().SetLocalEulerAngles({45, 0, 0});
         }},
        {"reparented under another root", [&] { leaf.transform().SetParent(&other.transform()); }},
        {"old parent moved after reparenting",
         [&] {
             // Mid is no longer above the leaf, so this must leave the leaf's world values alone.
             // It also changes what the leaf will find when it comes back under mid.
             mid.transform().SetLocalPosition({9, 9, 9});
         }},
        {"new parent moved",
         [&] {
             other.transform().SetLocalPosition({3, 3, -3});
         }},
        {"new parent scaled",
         [&] {
             other.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
         }},
        {"back under mid", [&] { leaf.transform().SetParent(&mid.transform()); }},
        {"mid moved again",
         [&] {
             mid.transform().Translate({0, 0, 1});
         }},
        {"made a root", [&] { leaf.transform().SetParent(nullptr); }},
        {"old chain moved once it is a root",
         [&] {
             root.transform().SetLocalPosition({0, 0, 0});
         }},
    };
    for (const Change& c : changes) {
        script->step = c.apply;
        world.Step();
        ExpectFresh(c.what);
    }
}

TEST_F(TransformCacheTest, AParentMovedBetweenReadsInOneFrameIsSeenAtOnce) {
    const Vector3 before = leaf.transform().position();
    // Root is neither turned nor scaled, so moving its z from 3 to 13 must move the leaf by
    // exactly that 10. No Step lies between the two reads, so a value renewed only once a frame
    // would fail.
    root.transform().SetLocalPosition({1, 2, 13});
    const Vector3 after = leaf.transform().position();
    EXPECT_NEAR(after.z - before.z, 10, 1e-4);
    // Mid is scaled after the leaf's position was read, so that value is out of date. The other
    // scales in the chain are 1, which makes the leaf's world scale exactly 2 on each axis.
    mid.transform().SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Same(leaf.transform().lossyScale(), Vector3{2, 2, 2}));
    EXPECT_TRUE(Same(leaf.transform().position(), Walk(&mid.transform(), leaf.transform().localPosition())));
}

TEST_F(TransformCacheTest, AZeroThatChangesSignIsAChange) {
    GameObject& flat = world.CreateObject("flat");
    EXPECT_FALSE(std::signbit(flat.transform().position().x));
    // A setter that skipped equal values by means of == would ignore this write, because -0 equals
    // 0.
    flat.transform().SetLocalPosition({-0.0f, 0, 0});
    EXPECT_TRUE(std::signbit(flat.transform().position().x));
}

TEST_F(TransformCacheTest, TheStampMovesWithAnyChangeAboveAndOnlyThen) {
    const Transform& t = leaf.transform();
    // Only equality of stamps is checked, not their size or direction. No script change is set in
    // this test, so the Step that follows moves nothing.
    const uint32_t s0 = t.worldStamp();
    world.Step();
    EXPECT_EQ(t.worldStamp(), s0);
    root.transform().SetLocalPosition(root.transform().localPosition());  // the same value
    EXPECT_EQ(t.worldStamp(), s0);
    root.transform().SetLocalRotation(Quaternion::Euler(0, 5, 0));
    const uint32_t s1 = t.worldStamp();
    EXPECT_NE(s1, s0);
    leaf.transform().SetParent(&other.transform());
    EXPECT_NE(t.worldStamp(), s1);
}

// The carry up the hierarchy works on all three axes at once; it must give the scalar walk's floats
// for any numbers, signed zeros, rotations off unit length and mirrored scales among them.
TEST_F(TransformCacheTest, PointsAndPositionsAreTheScalarWalkToTheBitForAnyPlacement) {
    // The fixed seed gives the same draws on each run, so a failing round can be repeated.
    Random draw(20240611);
    auto value = [&] {
        // Kinds 0 to 2 force both zeros and values of at most a thousandth, where signs and
        // rounding show most; the other kinds spread up to 50 either way.
        const int kind = draw.Range(0, 8);
        if (kind == 0) return -0.0f;
        if (kind == 1) return 0.0f;
        if (kind == 2) return draw.Range(-1e-3f, 1e-3f);
        return draw.Range(-50.0f, 50.0f);
    };
    // Braces evaluate their elements from left to right, which keeps the sequence of draws fixed;
    // arguments of an ordinary call have no such order.
    auto vec = [&] { return Vector3{value(), value(), value()}; };
    Transform* chain[] = {&root.transform(), &mid.transform(), &leaf.transform()};
    for (int round = 0; round < 500; ++round) {
        for (Transform* t : chain) {
            t->SetLocalPosition(vec());
            const bool unit = draw.Range(0, 2) == 0;
            // Euler gives a proper rotation from angles of up to 350 degrees either way. The other
            // branch takes four free numbers, which are hardly ever of unit length.
            t->SetLocalRotation(unit ? Quaternion::Euler(vec() * 7)
                                     : Quaternion{value(), value(), value(), value()});
            t->SetLocalScale(draw.Range(0, 3) == 0 ? Vector3{1, 1, 1} : vec());
        }
        const Transform& t = leaf.transform();
        const Vector3 local = vec();
        // The placements have changed since the last round's reads, so this also tests that kept
        // values are renewed. ASSERT stops at the first bad round instead of reporting hundreds.
        ASSERT_TRUE(Same(t.TransformPoint(local), Walk(&t, local))) << "round " << round;
        ASSERT_TRUE(Same(t.position(), Walk(t.parent(), t.localPosition()))) << "round " << round;
    }
}

}  // namespace
}  // namespace dl
