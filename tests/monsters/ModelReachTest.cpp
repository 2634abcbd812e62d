// Every monster model keeps the centre of each part within the reach it tells the camera's near fade
// for that part, by length and along each of its own axes, and all of them within the model's, in
// every clip of every form: the fade settles a monster (or a part) farther off than that and does not
// look at its parts (or that part).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "corridor/FadeBody.h"
#include "engine/Animator.h"
#include "engine/ClipPlayer.h"
#include "engine/MeshRenderer.h"
#include "monsters/Kinds.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

struct Far {
    std::vector<float> length;
    std::vector<Vector3> axes;  // along the root's own axes, before its turn
};

// The farthest each part's centre gets from the root over `frames` frames, in the model's order of
// renderers.
Far Farthest(MonsterScene& s, GameObject& m, int frames) {
    std::vector<MeshRenderer*> parts;
    m.GetComponentsInChildren(parts, true);
    Far far{std::vector<float>(parts.size(), 0.0f), std::vector<Vector3>(parts.size())};
    for (int f = 0; f < frames; ++f) {
        s.Step();
        const Vector3 root = m.transform().position();
        const Quaternion q = m.transform().rotation();
        const Quaternion back{-q.x, -q.y, -q.z, q.w};
        for (size_t i = 0; i < parts.size(); ++i) {
            const Vector3 d = parts[i]->transform().TransformPoint(parts[i]->offset) - root;
            far.length[i] = std::max(far.length[i], d.magnitude());
            const Vector3 own = back * d;
            Vector3& a = far.axes[i];
            a = {std::max(a.x, std::fabs(own.x)), std::max(a.y, std::fabs(own.y)),
                 std::max(a.z, std::fabs(own.z))};
        }
    }
    return far;
}

TEST(FadeBody, EveryPartStaysWithinTheModelsReachInEveryClipAndForm) {
    MonsterScene s;
    s.PutRunner(1, 33, 0);
    struct Clip {
        const char* param;
        int value;
    } clips[] = {{"", 0}, {"atack", 1}, {"atack", 2}, {"run", 1}, {"jump", 1}};
    for (std::string_view id : MonsterIds()) {
        for (int type = 0; type < 4; ++type) {
            for (const Clip& c : clips) {
                SCOPED_TRACE(std::string(id) + " type " + std::to_string(type) + " " + c.param);
                GameObject& m =
                    *s.world.Instantiate(*MonsterTemplate(id), {5, 0, s.runner->camPos.z + 10}, {});
                // Only the clips play: the kind's own steps would move or retire it.
                for (const auto& part : m.components())
                    if (!dynamic_cast<Animator*>(part.get()) && !dynamic_cast<ClipPlayer*>(part.get()))
                        part->SetEnabled(false);
                auto* anim = m.GetComponent<Animator>();
                anim->SetInteger("type", type);
                if (*c.param) anim->SetInteger(c.param, c.value);
                const FadeBody& body = *m.GetComponent<FadeBody>();
                ASSERT_GT(body.reach, 0);
                const Far far = Farthest(s, m, 150);
                ASSERT_EQ(body.partReach.size(), far.length.size());
                ASSERT_EQ(body.partAxes.size(), far.length.size());
                for (size_t i = 0; i < far.length.size(); ++i) {
                    EXPECT_LE(far.length[i], body.partReach[i]) << "part " << i;
                    EXPECT_LE(body.partReach[i], body.reach);
                    EXPECT_LE(far.axes[i].x, body.partAxes[i].x) << "part " << i;
                    EXPECT_LE(far.axes[i].y, body.partAxes[i].y) << "part " << i;
                    EXPECT_LE(far.axes[i].z, body.partAxes[i].z) << "part " << i;
                }
                s.world.Destroy(m);
            }
        }
    }
}

}  // namespace
}  // namespace dl::testing
