// Skinning weights from the distance to the bones: whole where one bone is near, shared across a
// joint, always the four nearest and always a whole between them.
#include <gtest/gtest.h>

#include "art/Body.h"

namespace dl {
namespace {

int Sum(const uint8_t (&w)[4]) {
    return w[0] + w[1] + w[2] + w[3];
}

int WeightOf(int bone, const uint8_t (&b)[4], const uint8_t (&w)[4]) {
    int sum = 0;
    for (int i = 0; i < 4; ++i) sum += b[i] == bone ? w[i] : 0;
    return sum;
}

TEST(Weights, OneBoneNearTakesAllAndAJointIsShared) {
    // An arm: upper (0) and lower (1) meeting at the elbow, a hand (2), and a far-off bone (3..5).
    const std::vector<art::BoneShape> bones = {
        {{0, 1, 0}, {0, 0.55f, 0}, 0.04f},      {{0, 0.45f, 0}, {0, 0, 0}, 0.04f},
        {{0, -0.05f, 0}, {0, -0.2f, 0}, 0.03f}, {{2, 0, 0}, {2, 1, 0}, 0.05f},
        {{-2, 0, 0}, {-2, 1, 0}, 0.05f},        {{0, 0, 3}, {0, 1, 3}, 0.05f}};
    struct Case {
        Vector3 p;
        int bone, least, most;
    };
    const Case kCases[] = {
        {{0.05f, 0.8f, 0}, 0, 250, 255},  // the upper arm's middle
        {{0.05f, 0.2f, 0}, 1, 250, 255},  // the forearm's
        {{0.05f, 0.5f, 0}, 0, 100, 155},  // the elbow, half each
        {{0.05f, 0.5f, 0}, 1, 100, 155},
        {{0.05f, 0.52f, 0}, 0, 128, 250},  // nearer the upper arm, more of it
        {{1.9f, 0.5f, 0}, 3, 250, 255},
    };
    for (const Case& c : kCases) {
        uint8_t b[4], w[4];
        art::Weigh(bones, c.p, b, w);
        EXPECT_EQ(Sum(w), 255);
        const int got = WeightOf(c.bone, b, w);
        EXPECT_GE(got, c.least) << "bone " << c.bone << " at " << c.p.x << "," << c.p.y;
        EXPECT_LE(got, c.most) << "bone " << c.bone << " at " << c.p.x << "," << c.p.y;
        for (int i = 0; i < 4; ++i) EXPECT_LT(b[i], bones.size());
    }
    // Moving along the arm, the upper arm's weight only falls: no step back across the joint.
    int last = 256;
    for (float y = 0.9f; y > 0.1f; y -= 0.01f) {
        uint8_t b[4], w[4];
        art::Weigh(bones, {0.05f, y, 0}, b, w);
        const int upper = WeightOf(0, b, w);
        EXPECT_LE(upper, last + 1) << "at y " << y;
        last = upper;
    }
}

TEST(Weights, ASecondSegmentPullsForTheBoneItNames) {
    // A leg (0) whose shin has no part of its own, beside a second leg (1) ending near the shin.
    const std::vector<art::BoneShape> bones = {{{0, 0.6f, 0}, {1, 0.9f, 0}, 0.04f},
                                               {{0, 0.6f, 0.3f}, {1, 0.9f, 0.5f}, 0.04f},
                                               {{1, 0.9f, 0}, {1.3f, 0, 0}, 0.03f, 0}};
    uint8_t b[4], w[4];
    art::Weigh(bones, {1.25f, 0.15f, 0.02f}, b, w);
    EXPECT_GE(WeightOf(0, b, w), 250) << "the foot goes with its own leg";
    for (int i = 0; i < 4; ++i) EXPECT_LT(b[i], 2) << "no third bone is made of the segment";
}

TEST(Weights, ABodyWithOneBoneIsWhollyThatBone) {
    const std::vector<art::BoneShape> one = {{{0, 0, 0}, {0, 1, 0}, 0.1f}};
    uint8_t b[4], w[4];
    art::Weigh(one, {3, 3, 3}, b, w);
    EXPECT_EQ(WeightOf(0, b, w), 255);
}

TEST(Skin, VerticesCarryTheirMaterialsColourAndAWholeWeight) {
    const art::Body body(
        [](sdf::Sculpt& s) {
            s.Ellipsoid({0, 0.5f, 0}, {0.3f, 0.5f, 0.3f}, 0);
            s.Ellipsoid({0, 1.05f, 0.2f}, {0.06f, 0.06f, 0.06f}, 1, 0.01f);
        },
        {{{0.4f, 0.3f, 0.2f, 1}, 0.2f, 0, 0, 0.1f}, {{1, 0.9f, 0.5f, 1}, 1, 1, 0, 0.1f}}, {0.04f, 0.08f});
    const_cast<art::Body&>(body).bones = {{{0, 0, 0}, {0, 1, 0}, 0.1f},
                                          {{0, 1.05f, 0.2f}, {0, 1.05f, 0.2f}, 0.05f}};
    const int before = art::Body::made();
    SkinMesh near = body.Build(0);
    const SkinMesh far = body.Build(1);
    EXPECT_EQ(art::Body::made(), before + 2);
    body.Bind(near);
    EXPECT_GT(near.indices.size(), 3 * far.indices.size()) << "the near level is the finer";
    int glowing = 0;
    for (const SkinVertex& v : near.vertices) {
        EXPECT_EQ(v.weight[0] + v.weight[1] + v.weight[2] + v.weight[3], 255);
        if (v.glow > 0) {
            ++glowing;
            EXPECT_EQ(v.color[0], 255);
            EXPECT_GT(v.weight[0], 128) << "the eye moves with its own bone";
            EXPECT_EQ(v.bone[0], 1);
        }
    }
    EXPECT_GT(glowing, 10);
}

}  // namespace
}  // namespace dl
