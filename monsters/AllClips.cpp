/*
 * Gathers the clips into one list, built on first use and kept for the process, which the listing,
 * the lookup and the sound making share.
 */
#include "monsters/AllClips.h"

#include <mutex>

#include "monsters/Kinds.h"
#include "sound/Clips.h"

namespace dl::clips {

namespace {

const std::vector<const MadeClip*>& Everything() {
    static const std::vector<const MadeClip*> all = [] {
        std::vector<const MadeClip*> v(SceneClips().begin(), SceneClips().end());
        for (const MonsterKind* k : MonsterKinds()) v.insert(v.end(), k->sounds.begin(), k->sounds.end());
        return v;
    }();
    return all;
}

}  // namespace

std::vector<const AudioClip*> All() {
    return {Everything().begin(), Everything().end()};
}

const AudioClip* ByName(std::string_view name) {
    for (const MadeClip* c : Everything())
        if (c->name == name) return c;
    return nullptr;
}

double MakeSounds() {
    static std::once_flag once;
    double ms = 0;
    // A later call skips the lambda, leaving ms at 0; one arriving during the first waits for it.
    std::call_once(once, [&] { ms = Make(Everything()); });
    return ms;
}

}  // namespace dl::clips
