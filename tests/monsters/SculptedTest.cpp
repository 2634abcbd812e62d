// The kinds drawn as sculpted bodies: one skinned mesh each, thousands of triangles near, its bones
// the model's parts; the body follows the parts as the clips move them, blends a change of state,
// shows each region as its part's renderer says, and a run that draws nothing makes no mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/Body.h"
#include "engine/MeshRenderer.h"
#include "engine/SkinnedMesh.h"
#include "monsters/ModelView.h"
#include "monsters/wendigo/Wendigo.h"
#include "tests/monsters/MonsterScene.h"
#include "tests/support/CountAllocations.h"

namespace dl::testing {
namespace {

GameObject& PooledCopy(std::string_view id) {
    const Prefab& p = *MonsterTemplate(id);
    PoolManager::Instance->CreatePool(p, 1);
    return *PoolManager::Instance->pool.at(p.GetInstanceID()).back();
}

SkinnedMesh* BodyOf(GameObject& g) {
    std::vector<SkinnedMesh*> bodies;
    g.GetComponentsInChildren(bodies, true);
    EXPECT_LE(bodies.size(), 1u) << g.name << " is one body";
    return bodies.empty() ? nullptr : bodies.front();
}

// Where a point of the sculpted pose is carried by the palette.
Vector3 Carried(const float* palette, size_t bone, Vector3 p) {
    Affine a;
    for (int i = 0; i < 12; ++i) a.m[i] = palette[bone * 12 + i];
    return a.Apply(p);
}

// Where a part's centre stands now in its body's frame, and where it stood as sculpted.
Vector3 CentreNow(const SkinnedMesh& body, size_t bone) {
    const MeshRenderer& r = *body.bones()[bone].region;
    return body.transform().InverseTransformPoint(r.transform().TransformPoint(r.offset));
}
Vector3 CentreSculpted(const SkinnedMesh& body, size_t bone) {
    return body.bones()[bone].bindInverse.Inverse().Apply(body.bones()[bone].region->offset);
}

TEST(Sculpted, EachRedoneKindIsOneSkinnedMeshOfThousandsOfTriangles) {
    MonsterScene s;
    std::vector<std::string> redone;
    for (std::string_view id : MonsterIds()) {
        SkinnedMesh* body = BodyOf(PooledCopy(id));
        if (!body) continue;
        redone.emplace_back(id);
        ASSERT_NE(body->source, nullptr);
        const size_t bones = body->bones().size();
        std::string levels;
        const auto start = std::chrono::steady_clock::now();
        for (int level = 0; level < body->source->levels(); ++level) {
            SkinMesh mesh = body->source->Build(level);
            ASSERT_TRUE(body->source->bound()) << id;
            body->source->Bind(mesh);
            const size_t triangles = mesh.indices.size() / 3;
            if (level == 0) {
                EXPECT_GE(triangles, 3000u) << id;
            }
            levels += (level ? " / " : "") + std::to_string(triangles);
            for (const SkinVertex& v : mesh.vertices) {
                ASSERT_EQ(v.weight[0] + v.weight[1] + v.weight[2] + v.weight[3], 255) << id;
                for (uint8_t b : v.bone) ASSERT_LT(b, bones) << id;
            }
            for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << id;
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const Animator* anim = body->animator;
        ASSERT_NE(anim, nullptr) << id;
        std::printf(
            "%-11s one skinned mesh: %s triangles by level, %zu bones, breathing bone %d, made and "
            "checked in %.0f ms\n",
            std::string(id).c_str(), levels.c_str(), bones, body->breathBone, ms);
        EXPECT_GE(body->breathBone, 0) << id << " breathes";
    }
    EXPECT_NE(std::find(redone.begin(), redone.end(), "wendigo"), redone.end());
}

TEST(Sculpted, TheBodyFollowsItsPartsAsTheClipsMoveThem) {
    for (double gait : {0.0, 1.0}) {
        SCOPED_TRACE(gait);
        MonsterScene s;
        auto& w = s.Spawn<Wendigo>("wendigo", 1, {gait}, 12);
        SkinnedMesh& body = *BodyOf(w.gameObject());
        float moved = 0;
        for (int f = 0; f < 40; ++f) {
            s.Step();
            // One call a moment, never a change of state between: no blend.
            const float* palette = body.Palette(1000.0 + f);
            for (size_t b = 0; b < body.bones().size(); ++b) {
                if (static_cast<int>(b) == body.breathBone) continue;
                const Vector3 was = CentreSculpted(body, b), now = CentreNow(body, b);
                moved = std::max(moved, (now - was).magnitude());
                const Vector3 got = Carried(palette, b, was);
                EXPECT_NEAR(got.x, now.x, 1e-3f) << body.bones()[b].part->gameObject().name;
                EXPECT_NEAR(got.y, now.y, 1e-3f) << body.bones()[b].part->gameObject().name;
                EXPECT_NEAR(got.z, now.z, 1e-3f) << body.bones()[b].part->gameObject().name;
            }
        }
        EXPECT_GT(moved, 0.3f) << "the clips swing the limbs";
    }
}

TEST(Sculpted, AChangeOfStateBlendsAndAPoseWithinAStateShowsAtOnce) {
    MonsterScene s;
    auto& w = s.Spawn<Wendigo>("wendigo", 1, {0}, 40);
    SkinnedMesh& body = *BodyOf(w.gameObject());
    // The left arm, which the test swings as a new clip would.
    size_t bone = 0;
    while (body.bones()[bone].part->gameObject().name != "ArmL") ++bone;
    Transform& part = const_cast<Transform&>(*body.bones()[bone].part);
    const Vector3 p = CentreSculpted(body, bone);
    auto at = [&](double t) { return Carried(body.Palette(t), bone, p); };
    const Vector3 before = at(10);
    // Within a state: the new pose, at once.
    part.SetLocalRotation(part.localRotation() * Quaternion::Euler(0, 0, 40));
    const Vector3 turned = CentreNow(body, bone);
    EXPECT_NEAR((at(10.02) - turned).magnitude(), 0, 1e-3f);
    part.SetLocalRotation(part.localRotation() * Quaternion::Euler(0, 0, -40));
    EXPECT_NEAR((at(10.04) - before).magnitude(), 0, 1e-3f);

    // A change of state: from the last pose shown to the new one over the blend.
    auto* anim = const_cast<Animator*>(body.animator);
    anim->SetInteger("run", 1);
    s.Step();
    ASSERT_NE(anim->currentState(), 0) << "the wendigo runs";
    part.SetLocalRotation(part.localRotation() * Quaternion::Euler(0, 0, 40));
    const Vector3 target = CentreNow(body, bone);
    const float apart = (target - before).magnitude();
    ASSERT_GT(apart, 0.05f);
    const double start = 20;
    EXPECT_LT((at(start) - before).magnitude(), 1e-3f) << "the blend starts where the body stood";
    const float half = (at(start + SkinnedMesh::kBlendSeconds / 2) - before).magnitude();
    EXPECT_GT(half, 0.2f * apart);
    EXPECT_LT(half, 0.8f * apart);
    EXPECT_LT((at(start + SkinnedMesh::kBlendSeconds) - target).magnitude(), 1e-3f);
    EXPECT_LT((at(start + 1) - target).magnitude(), 1e-3f);
}

TEST(Sculpted, EachRegionShowsAsItsPartsRendererSays) {
    MonsterScene s;
    auto& w = s.Spawn<Wendigo>("wendigo", 1, {0}, 20);
    SkinnedMesh& body = *BodyOf(w.gameObject());
    ASSERT_TRUE(body.AnyShown());
    auto* region = const_cast<MeshRenderer*>(body.bones()[2].region);
    region->color.a = 0.4f;
    EXPECT_FLOAT_EQ(body.Shown(2), 0.4f);
    region->SetVisible(false);
    EXPECT_EQ(body.Shown(2), 0);
    EXPECT_TRUE(body.AnyShown());
    // As a kind hides its model (the siren, the alien, the figure).
    ModelView view;
    view.Find(w.gameObject());
    view.SetVisible(false);
    EXPECT_FALSE(body.AnyShown()) << "hiding the model hides the body";
    view.SetVisible(true);
    EXPECT_TRUE(body.AnyShown());
}

TEST(Sculpted, AHeadlessRunMakesNoMeshAndItsPaletteAllocatesNothing) {
    const int made = art::Body::made();
    MonsterScene s;
    auto& w = s.Spawn<Wendigo>("wendigo", 1, {1}, 30);
    SkinnedMesh& body = *BodyOf(w.gameObject());
    body.Palette(0);
    auto* anim = const_cast<Animator*>(body.animator);
    for (int f = 1; f < 120; ++f) {
        // A change of state in the middle, so a blend runs too.
        if (f == 60) anim->SetInteger("run", 1);
        s.world.Step();
        s.world.PoseForDrawing();
        body.Palette(f / 60.0);
    }
    EXPECT_EQ(art::Body::made(), made) << "a run that draws nothing makes no mesh";
    const long steady = Allocations();
    for (int f = 0; f < 30; ++f) body.Palette(10 + f / 60.0);
    EXPECT_EQ(Allocations(), steady);
}

}  // namespace
}  // namespace dl::testing
