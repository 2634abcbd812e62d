#pragma once
// What each kind's model recipe (monsters/<id>/<Kind>Model.cpp, in namespace kinds beside the kind's
// entry) is built with: the parts every monster carries, pivots, hinged limbs, part clips, glow and
// eyes. Models face +z; the templates stand turned by yaw 180, towards the runner.
#include <string>

#include "art/Body.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "engine/Animator.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"

namespace dl::kinds {

namespace pal = palette;
using S = Shape;
using C = ClipPlayer::Channel;
using Wv = ClipPlayer::Wave;

constexpr int kAny = ClipPlayer::kAnyState;

// The animator's states, as every kind has them; a kind's clips move its parts in some of them.
struct Rig {
    Animator* anim;
    ClipPlayer* clips;
    int move, attack, attack2, run, jump;
};

// What every kind carries: the collider that the runner touches, an animator with the parameters
// monster code raises, the clips that move the model's parts, audio sources and the near fade.
Rig Shared(GameObject& root, const char* tag, Vector3 colliderSize, int audioSources);

// Everything a monster's behaviour K may reach for, then K itself: in that order, so that activation
// resets the animator before K's enable-time set-up writes "type".
template <class K>
Rig Common(GameObject& root, const char* tag, Vector3 colliderSize, int audioSources = 1) {
    Rig r = Shared(root, tag, colliderSize, audioSources);
    root.AddComponent<K>();
    return r;
}

// An empty part at `at` on its parent, for the parts under it to turn about as one.
GameObject& Pivot(GameObject& parent, std::string name, Vector3 at);

// A limb hinged at its top end: drawn where AddPart would draw it, but turning about the joint.
GameObject& Limb(GameObject& parent, std::string name, Shape shape, Color color, Vector3 size, Vector3 centre,
                 Vector3 euler = {});

void Track(Rig& r, GameObject& part, int state, C ch, Wv w, float amp, float period = 1, float phase = 0,
           int type = ClipPlayer::kAnyType);

// Legs (or arms) that swing in turn: a walk cycle of `period` seconds in `state`.
void Swing(Rig& r, int state, GameObject& a, GameObject& b, float amp, float period,
           int type = ClipPlayer::kAnyType);

void Glow(GameObject& part, Color c);

// The parts under `model`, as built so far, become the bones of one sculpted body: each part's
// renderer stays (shown, hidden and faded as before) but the body draws its region, skinned to the
// part, in place of its shape. `breath` is the part that breathes. The body's bones are taken from
// the first model built with it.
SkinnedMesh& Sculpted(Rig& r, GameObject& model, art::Body& body, GameObject* breath);

void Eyes(GameObject& root, float y, float z, float apart, float size, Color c, bool glow);

}  // namespace dl::kinds
