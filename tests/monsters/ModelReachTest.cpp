// Every monster model keeps the centres of its parts within the reach it tells the camera's near
// fade, in every clip of every form: the fade settles a monster farther off than that and does not
// look at its parts at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/ClipPlayer.h"
#include "content/Monsters.h"
#include "engine/Animator.h"
#include "engine/MeshRenderer.h"
#include "run/FadeBody.h"
#include "tests/monsters/MonsterScene.h"

namespace dl::testing {
namespace {

// The farthest any part's centre gets from the root over `frames` frames.
float Farthest(MonsterScene& s, GameObject& m, int frames) {
    std::vector<MeshRenderer*> parts;
    m.GetComponentsInChildren(parts, true);
    float far = 0;
    for (int f = 0; f < frames; ++f) {
        s.Step();
        const Vector3 root = m.transform().position();
        for (const MeshRenderer* r : parts)
            far = std::max(far, (r->transform().TransformPoint(r->offset) - root).magnitude());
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
    for (std::string_view id : content::kMonsterIds) {
        for (int type = 0; type < 4; ++type) {
            for (const Clip& c : clips) {
                SCOPED_TRACE(std::string(id) + " type " + std::to_string(type) + " " + c.param);
                GameObject& m =
                    *s.world.Instantiate(*content::MonsterTemplate(id), {5, 0, s.runner->camPos.z + 10}, {});
                // Only the clips play: the kind's own steps would move or retire it.
                for (const auto& part : m.components())
                    if (!dynamic_cast<Animator*>(part.get()) && !dynamic_cast<ClipPlayer*>(part.get()))
                        part->SetEnabled(false);
                auto* anim = m.GetComponent<Animator>();
                anim->SetInteger("type", type);
                if (*c.param) anim->SetInteger(c.param, c.value);
                const float reach = m.GetComponent<FadeBody>()->reach;
                ASSERT_GT(reach, 0);
                EXPECT_LE(Farthest(s, m, 150), reach);
                s.world.Destroy(m);
            }
        }
    }
}

}  // namespace
}  // namespace dl::testing
