/*
 * Assembles monster models from shapes, joints and clip tracks. Shared comes first, because the
 * Rig it returns holds the animator, the clip player and the state numbers that the tracks need.
 * Pivot and Limb then add parts, and Track and Swing tie those parts to states. Sculpted reads the
 * renderers present when it is called, so it belongs after the parts it should cover.
 */
#include "monsters/Rig.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "corridor/FadeBody.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Render.h"
#include "engine/SkinnedMesh.h"
#include "engine/World.h"

namespace dl::kinds {

Rig Shared(GameObject& root, const char* tag, Vector3 colliderSize, int audioSources) {
    root.tag = tag;
    auto* c = root.AddComponent<Collider>();
    c->size = colliderSize;
    // Raised by half its height so that the box stands on the floor: a height of 2.2 puts the
    // centre at 1.1.
    c->center = {0, colliderSize.y / 2, 0};

    Rig rig{};
    auto* anim = root.AddComponent<Animator>();
    rig.anim = anim;
    for (const char* p : {"atack", "type", "run", "jump"}) anim->AddParameter(p);
    rig.move = anim->AddState("Move", 1, true);
    rig.attack = anim->AddState("Attack", 0.8f, true);
    rig.attack2 = anim->AddState("Attack2", 0.8f, true);
    rig.run = anim->AddState("Run", 0.5f, true);
    rig.jump = anim->AddState("Jump", 0.6f);
    // The value chooses the attack: 1 leads to Attack, 2 to Attack2, and from Run only 1 is
    // answered. No transition added here leaves an attack or the jump, so a reused monster relies
    // on the animator being reset.
    anim->AddTransition(rig.move, rig.attack, "atack", 1);
    anim->AddTransition(rig.move, rig.attack2, "atack", 2);
    anim->AddTransition(rig.move, rig.run, "run", 1);
    anim->AddTransition(rig.move, rig.jump, "jump", 1);
    anim->AddTransition(rig.run, rig.attack, "atack", 1);

    rig.clips = root.AddComponent<ClipPlayer>();
    rig.clips->animator = anim;
    // Out of sight behind the runner or deep in the fog, the parts rest; the animator (and its events)
    // runs on.
    rig.clips->restBeyond = 30;
    for (int i = 0; i < audioSources; ++i) root.AddComponent<AudioSource>();
    root.AddComponent<FadeBody>();
    return rig;
}

// The pivot gets no renderer, so it can't be handed to Glow, which uses the part's renderer
// unchecked.
GameObject& Pivot(GameObject& parent, std::string name, Vector3 at) {
    GameObject& pivot = parent.AddChild(std::move(name));
    pivot.transform().SetLocalPosition(at);
    return pivot;
}

// The part's origin goes to the top end and the shape is then shifted back down. A leg 0.8 long
// centred at y 0.4 gets its joint at 0.8 and is still drawn from 0 to 0.8.
GameObject& Limb(GameObject& parent, std::string name, Shape shape, Color color, Vector3 size, Vector3 centre,
                 Vector3 euler) {
    const Vector3 half{0, size.y / 2, 0};
    // Half the length is turned with the limb, so the joint sits at the tilted top end and not
    // straight above the centre.
    const Vector3 joint = centre + Quaternion::Euler(euler) * half;
    GameObject& part = AddPart(parent, std::move(name), shape, color, size, joint, euler);
    // Given in the part's own unturned axes, since the part's rotation is applied to it as well.
    part.GetComponent<MeshRenderer>()->offset = -half;
    return part;
}

void Track(Rig& r, GameObject& part, int state, C ch, Wv w, float amp, float period, float phase, int type) {
    r.clips->Add(r.clips->Part(part), state, ch, w, amp, period, phase, type);
}

// Both tracks share period and phase but have opposite amplitudes, so one part is at +amp when the
// other is at -amp.
void Swing(Rig& r, int state, GameObject& a, GameObject& b, float amp, float period, int type) {
    Track(r, a, state, C::RotX, Wv::Sine, amp, period, 0, type);
    Track(r, b, state, C::RotX, Wv::Sine, -amp, period, 0, type);
}

void Glow(GameObject& part, Color c) {
    part.GetComponent<MeshRenderer>()->emission = c;
}

// The mesh keeps a pointer to `body`, which must therefore outlive it. Bones are added in the
// order the renderers are found.
SkinnedMesh& Sculpted(Rig& r, GameObject& model, art::Body& body, GameObject* breath) {
    auto* skin = model.AddComponent<SkinnedMesh>();
    skin->source = &body;
    skin->builtAt = model.world().time().frameCount;
    skin->animator = r.anim;
    std::vector<MeshRenderer*> parts;
    model.GetComponentsInChildren(parts, true);
    // Read once before the loop: after the first push_back the list is no longer empty, and the
    // other parts would be left out.
    const bool shaped = body.bones.empty();
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (MeshRenderer* part : parts) {
        const int bone = skin->AddBone(part->transform(), part);
        part->skin = skin;
        // With a null `breath` no part matches and breathBone keeps its initial value.
        if (&part->gameObject() == breath) skin->breathBone = bone;
        // The bone runs the length of the part's shape along its longest side, as thick as the others.
        const Affine toBody = skin->bones().back().bindInverse.Inverse();
        const Vector3 s = part->size;
        // Equal sides favour y, then x.
        const Vector3 axis = s.y >= s.x && s.y >= s.z ? Vector3{0, 1, 0}
                             : s.x >= s.z             ? Vector3{1, 0, 0}
                                                      : Vector3{0, 0, 1};
        // The thickness is half the mean of the two shorter sides, a radius: a size of 0.12, 0.8,
        // 0.12 gives length 0.8 and thickness 0.06.
        const float length = Vector3::Dot(axis, s), thick = (s.x + s.y + s.z - length) * 0.25f;
        const Vector3 half = axis * (length * 0.5f);
        // The renderer's offset is included, so a limb's bone follows the shape hanging from the
        // joint instead of being centred on the joint.
        const Vector3 a = toBody.Apply(part->offset - half), b = toBody.Apply(part->offset + half);
        if (shaped) body.bones.push_back({a, b, thick});
        // The bounds are gathered for every model, even when the body already has its bones.
        for (Vector3 p : {a, b}) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    }
    // Room for the flesh round the bones and for the clips' swings.
    skin->centre = (lo + hi) * 0.5f;
    // Half the diagonal reaches the box's corners: a diagonal of 2 gives a radius of 1.6.
    skin->radius = (hi - lo).magnitude() * 0.5f + 0.6f;
    return *skin;
}

// `apart` is measured from the middle, so 0.08 sets the eyes 0.16 from each other. y and z are
// relative to whichever part is passed as root.
void Eyes(GameObject& root, float y, float z, float apart, float size, Color c, bool glow) {
    auto& l = AddPart(root, "EyeL", S::Sphere, c, {size, size, size * 0.6f}, {-apart, y, z});
    auto& r = AddPart(root, "EyeR", S::Sphere, c, {size, size, size * 0.6f}, {apart, y, z});
    if (glow) {
        Glow(l, c);
        Glow(r, c);
    }
}

}  // namespace dl::kinds
