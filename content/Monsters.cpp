/*
 * Builds the monsters out of simple shapes and hands them out as prefabs by id. Each monster has a
 * recipe that calls Common for tag, collider, animator and audio, then adds its coloured parts.
 * Templates pairs the recipes with kMonsterIds and makes one Prefab per id on first use;
 * MonsterTemplate and MonsterTemplates only look into that list. Parts are placed in the root's
 * space, with y up from the floor and the front at +z. A left part mirrors its right one by a
 * negated x and negated y and z turns.
 */
#include "content/Monsters.h"

#include <iterator>
#include <memory>
#include <string>

#include "content/Clips.h"
#include "content/Palette.h"
#include "content/Shapes.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Render.h"

namespace dl::content {

namespace {

namespace pal = palette;
using S = Shape;

// Everything a monster's behaviour may reach for: the collider that the runner touches, an animator
// with the parameters monster code raises, and an audio source.
void Common(GameObject& root, const char* tag, Vector3 colliderSize, int audioSources = 1) {
    // Mum, Sirenhead and Slenderman pass FadeEnemy, the other recipes Ghost.
    root.tag = tag;
    auto* c = root.AddComponent<Collider>();
    c->size = colliderSize;
    // Half the height up, so the box stands on the root's origin: 2.2 high gives a centre at y
    // 1.1.
    c->center = {0, colliderSize.y / 2, 0};

    auto* anim = root.AddComponent<Animator>();
    // Parameters go by these exact strings, so the spelling "atack" has to stay in step with the
    // code that sets it. "type" drives no transition below; ClipPlayer reads it to pick tracks.
    for (const char* p : {"atack", "type", "run", "jump"}) anim->AddParameter(p);
    int idle = anim->AddState("Idle", 1, true);
    // Every transition added here starts from Idle. For "atack" the value picks the attack: 1
    // leads to Attack, 2 to Attack2.
    anim->AddTransition(idle, anim->AddState("Attack", 1.2f), "atack", 1);
    anim->AddTransition(idle, anim->AddState("Attack2", 1.2f), "atack", 2);
    anim->AddTransition(idle, anim->AddState("Run", 0.8f, true), "run", 1);
    anim->AddTransition(idle, anim->AddState("Jump", 1.0f), "jump", 1);

    for (int i = 0; i < audioSources; ++i) root.AddComponent<AudioSource>();
}

// The part must carry a MeshRenderer, since its emission is written straight through the lookup.
void Glow(GameObject& part, Color c) {
    part.GetComponent<MeshRenderer>()->emission = c;
}

// The value apart is each eye's distance from the middle, so 0.1 puts the eyes 0.2 from each
// other, and size is thinned to 60 percent along z. Choose z to reach the front of the head, or
// the eyes sink into it. Without glow they keep only their plain colour.
void Eyes(GameObject& root, float y, float z, float apart, float size, Color c, bool glow) {
    auto& l = AddPart(root, "EyeL", S::Sphere, c, {size, size, size * 0.6f}, {-apart, y, z});
    auto& r = AddPart(root, "EyeR", S::Sphere, c, {size, size, size * 0.6f}, {apart, y, z});
    if (glow) {
        Glow(l, c);
        Glow(r, c);
    }
}

// Models face +z; the templates stand turned by yaw 180, towards the runner.

void Alien(GameObject& g) {
    Common(g, "Ghost", {1.2f, 2.2f, 0.8f});
    AddPart(g, "Body", S::Capsule, pal::kAlienSkin, {0.5f, 1.1f, 0.4f}, {0, 0.95f, 0});
    AddPart(g, "Head", S::Sphere, pal::kAlienSkin, {0.55f, 0.75f, 0.6f}, {0, 1.85f, 0.05f});
    // Made without Eyes, which takes no turn: these are wide, flat and tilted 20 degrees in
    // opposite directions.
    AddPart(g, "EyeL", S::Sphere, pal::kBlack, {0.2f, 0.1f, 0.08f}, {-0.13f, 1.9f, 0.3f}, {0, 0, -20});
    AddPart(g, "EyeR", S::Sphere, pal::kBlack, {0.2f, 0.1f, 0.08f}, {0.13f, 1.9f, 0.3f}, {0, 0, 20});
    AddPart(g, "ArmL", S::Cylinder, pal::kAlienSkin, {0.1f, 0.95f, 0.1f}, {-0.36f, 1.0f, 0}, {0, 0, -10});
    AddPart(g, "ArmR", S::Cylinder, pal::kAlienSkin, {0.1f, 0.95f, 0.1f}, {0.36f, 1.0f, 0}, {0, 0, 10});
    // The legs sit at half their length, 0.4 for 0.8, which brings their feet to y 0; the upright
    // legs further down follow the same rule.
    AddPart(g, "LegL", S::Cylinder, pal::kAlienSkin, {0.12f, 0.8f, 0.12f}, {-0.14f, 0.4f, 0});
    AddPart(g, "LegR", S::Cylinder, pal::kAlienSkin, {0.12f, 0.8f, 0.12f}, {0.14f, 0.4f, 0});
}

void Banshee(GameObject& g) {
    Common(g, "Ghost", {1.2f, 2.2f, 0.9f});
    AddPart(g, "Robe", S::Cone, pal::kBansheeRobe, {1.0f, 1.6f, 0.9f}, {0, 0.9f, 0});
    AddPart(g, "Head", S::Sphere, pal::kBansheeRobe, {0.45f, 0.5f, 0.45f}, {0, 1.9f, 0});
    AddPart(g, "Hair", S::Box, pal::kBansheeHair, {0.6f, 1.0f, 0.2f}, {0, 1.65f, -0.2f});
    AddPart(g, "Mouth", S::Sphere, pal::kBlack, {0.14f, 0.24f, 0.05f}, {0, 1.8f, 0.22f});
    Eyes(g, 1.97f, 0.2f, 0.1f, 0.08f, pal::kBlack, false);
    // A pitch of -60 swings the lower end of the arm forward, towards the runner.
    AddPart(g, "ArmL", S::Cylinder, pal::kBansheeRobe, {0.09f, 0.9f, 0.09f}, {-0.42f, 1.45f, 0.3f},
            {-60, 0, 0});
    AddPart(g, "ArmR", S::Cylinder, pal::kBansheeRobe, {0.09f, 0.9f, 0.09f}, {0.42f, 1.45f, 0.3f},
            {-60, 0, 0});
}

void Cobra(GameObject& g) {
    Common(g, "Ghost", {1.2f, 1.8f, 1.2f});
    AddPart(g, "Coil", S::Torus, pal::kCobraScale, {1.1f, 0.3f, 1.1f}, {0, 0.15f, 0});
    AddPart(g, "Neck", S::Cylinder, pal::kCobraScale, {0.25f, 1.2f, 0.25f}, {0, 0.85f, 0.1f});
    AddPart(g, "Hood", S::Sphere, pal::kCobraHood, {0.9f, 0.8f, 0.15f}, {0, 1.45f, 0.12f});
    AddPart(g, "Head", S::Sphere, pal::kCobraScale, {0.3f, 0.22f, 0.42f}, {0, 1.6f, 0.3f});
    Eyes(g, 1.66f, 0.45f, 0.08f, 0.06f, pal::kEyeGlow, true);
    // Cones point up when unturned, so a pitch of 180 hangs the fangs tip down. The fangs and
    // teeth of the other monsters use the same turn.
    AddPart(g, "FangL", S::Cone, pal::kBone, {0.04f, 0.12f, 0.04f}, {-0.05f, 1.5f, 0.48f}, {180, 0, 0});
    AddPart(g, "FangR", S::Cone, pal::kBone, {0.04f, 0.12f, 0.04f}, {0.05f, 1.5f, 0.48f}, {180, 0, 0});
}

void Drago(GameObject& g) {
    Common(g, "Ghost", {1.6f, 2.3f, 1.2f});
    // Pitched by 90 so the capsule lies along z; its 1.6 of y size becomes the body's length.
    AddPart(g, "Body", S::Capsule, pal::kDragoScale, {0.8f, 1.6f, 0.8f}, {0, 1.0f, 0}, {90, 0, 0});
    // Leaning 30 degrees forward, the neck's top ends near y 1.99 and z 0.83, inside the head box.
    AddPart(g, "Neck", S::Cylinder, pal::kDragoScale, {0.3f, 0.9f, 0.3f}, {0, 1.6f, 0.6f}, {30, 0, 0});
    AddPart(g, "Head", S::Box, pal::kDragoScale, {0.4f, 0.35f, 0.7f}, {0, 2.0f, 0.95f});
    Eyes(g, 2.1f, 1.2f, 0.12f, 0.08f, pal::kEyeGlow, true);
    AddPart(g, "WingL", S::Box, pal::kDragoWing, {1.3f, 0.05f, 0.8f}, {-0.8f, 1.55f, 0}, {0, 0, 25});
    AddPart(g, "WingR", S::Box, pal::kDragoWing, {1.3f, 0.05f, 0.8f}, {0.8f, 1.55f, 0}, {0, 0, -25});
    // A pitch of -90 would point the tip straight back; 10 more lets it droop.
    AddPart(g, "Tail", S::Cone, pal::kDragoScale, {0.3f, 1.2f, 0.3f}, {0, 0.9f, -1.1f}, {-100, 0, 0});
    AddPart(g, "LegL", S::Box, pal::kDragoWing, {0.2f, 0.7f, 0.3f}, {-0.25f, 0.35f, 0.1f});
    AddPart(g, "LegR", S::Box, pal::kDragoWing, {0.2f, 0.7f, 0.3f}, {0.25f, 0.35f, 0.1f});
}

void Jawshark(GameObject& g) {
    // The last argument gives this monster two audio sources where the others get one.
    Common(g, "Ghost", {1.2f, 1.9f, 1.4f}, 2);
    AddPart(g, "Body", S::Capsule, pal::kShark, {0.9f, 2.2f, 0.9f}, {0, 1.0f, 0}, {90, 0, 0});
    AddPart(g, "Belly", S::Capsule, pal::kSharkBelly, {0.7f, 1.8f, 0.5f}, {0, 0.78f, 0.05f}, {90, 0, 0});
    AddPart(g, "Fin", S::Cone, pal::kShark, {0.1f, 0.7f, 0.5f}, {0, 1.75f, -0.1f});
    AddPart(g, "Tail", S::Cone, pal::kShark, {0.1f, 0.8f, 0.6f}, {0, 1.1f, -1.3f}, {-90, 0, 0});
    AddPart(g, "Jaw", S::Box, pal::kBlood, {0.6f, 0.35f, 0.3f}, {0, 0.95f, 1.05f});
    // Four teeth at x -0.21, -0.07, 0.07 and 0.21, even about the middle; a different count needs
    // a new start offset.
    for (int i = 0; i < 4; ++i)
        AddPart(g, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.07f, 0.14f, 0.07f},
                {-0.21f + 0.14f * static_cast<float>(i), 1.06f, 1.2f}, {180, 0, 0});
    Eyes(g, 1.2f, 0.9f, 0.3f, 0.08f, pal::kBlack, false);
}

void Jeerachi(GameObject& g) {
    Common(g, "Ghost", {1.4f, 2.0f, 1.2f});
    AddPart(g, "Core", S::Sphere, pal::kJeerachi, {1.0f, 1.0f, 1.0f}, {0, 1.3f, 0});
    static constexpr Vector3 kSpikes[] = {{0, 90, 0},  {0, -90, 0}, {0, 0, 0},
                                          {0, 180, 0}, {-90, 0, 0}, {90, 0, 0}};
    int i = 0;
    for (Vector3 e : kSpikes) {
        Quaternion q = Quaternion::Euler(e);
        Vector3 out = q * Vector3{0, 0.55f, 0};
        auto& spike = AddPart(g, "Spike" + std::to_string(i++), S::Cone, pal::kJeerachiSpike,
                              {0.25f, 0.6f, 0.25f}, Vector3{0, 1.3f, 0} + out, e);
        Glow(spike, {0.3f, 0.05f, 0.35f, 1});
    }
    // The core's surface is 0.5 from its centre, so an eye at z 0.48 is about half sunk and still
    // shows.
    auto& eye = AddPart(g, "Eye", S::Sphere, pal::kEyeGlow, {0.3f, 0.3f, 0.15f}, {0, 1.35f, 0.48f});
    Glow(eye, pal::kEyeGlow);
}

void Mum(GameObject& g) {
    Common(g, "FadeEnemy", {1.0f, 2.1f, 0.8f});
    AddPart(g, "Body", S::Capsule, pal::kBandage, {0.6f, 1.3f, 0.45f}, {0, 0.95f, 0});
    AddPart(g, "Head", S::Sphere, pal::kBandage, {0.42f, 0.46f, 0.42f}, {0, 1.8f, 0});
    // Bands at y 0.6, 0.95 and 1.3, tilted -8, 8 and -8 degrees. They are 0.64 wide against the
    // body's 0.6, or the body would hide them.
    for (int i = 0; i < 3; ++i)
        AddPart(g, "Wrap" + std::to_string(i), S::Box, pal::kBone, {0.64f, 0.05f, 0.5f},
                {0, 0.6f + 0.35f * static_cast<float>(i), 0}, {0, 0, i % 2 ? 8.0f : -8.0f});
    AddPart(g, "ArmL", S::Cylinder, pal::kBandage, {0.14f, 0.8f, 0.14f}, {-0.3f, 1.35f, 0.35f}, {90, 0, 0});
    AddPart(g, "ArmR", S::Cylinder, pal::kBandage, {0.14f, 0.8f, 0.14f}, {0.3f, 1.35f, 0.35f}, {90, 0, 0});
    Eyes(g, 1.85f, 0.19f, 0.08f, 0.06f, pal::kEyeGlow, true);
    // The light its scare flashes.
    GameObject& lamp = g.AddChild("Flash");
    lamp.transform().SetLocalPosition({0, 1.8f, 0.35f});
    auto* light = lamp.AddComponent<Light>();
    light->color = {1.0f, 0.95f, 0.85f, 1};
    light->intensity = 2;
    light->range = 6;
    // Disabled here, so the lamp stays dark until other code turns it on for the scare.
    light->SetEnabled(false);
}

void Nun(GameObject& g) {
    Common(g, "Ghost", {1.0f, 2.1f, 0.9f});
    AddPart(g, "Robe", S::Cone, pal::kNunRobe, {0.9f, 1.7f, 0.8f}, {0, 0.85f, 0});
    // The veil's front is at z -0.08 + 0.175 = 0.095, behind the face's 0.2, so it frames the face
    // without covering it.
    AddPart(g, "Veil", S::Box, pal::kNunRobe, {0.5f, 0.6f, 0.35f}, {0, 1.8f, -0.08f});
    AddPart(g, "Face", S::Sphere, pal::kNunFace, {0.34f, 0.4f, 0.3f}, {0, 1.76f, 0.05f});
    AddPart(g, "Collar", S::Torus, pal::kNunFace, {0.5f, 0.08f, 0.5f}, {0, 1.55f, 0});
    Eyes(g, 1.8f, 0.19f, 0.07f, 0.07f, pal::kBlack, false);
    AddPart(g, "Mouth", S::Box, pal::kBlood, {0.12f, 0.05f, 0.02f}, {0, 1.66f, 0.2f});
}

void Penywise(GameObject& g) {
    Common(g, "Ghost", {1.2f, 2.3f, 0.8f});
    AddPart(g, "Body", S::Capsule, pal::kClownSuit, {0.7f, 1.3f, 0.5f}, {0, 0.9f, 0});
    AddPart(g, "Ruff", S::Torus, pal::kPale, {0.75f, 0.15f, 0.75f}, {0, 1.55f, 0});
    AddPart(g, "Head", S::Sphere, pal::kPale, {0.5f, 0.58f, 0.5f}, {0, 1.92f, 0});
    AddPart(g, "HairL", S::Sphere, pal::kClownHair, {0.32f, 0.32f, 0.32f}, {-0.3f, 2.02f, -0.05f});
    AddPart(g, "HairR", S::Sphere, pal::kClownHair, {0.32f, 0.32f, 0.32f}, {0.3f, 2.02f, -0.05f});
    AddPart(g, "Nose", S::Sphere, pal::kBlood, {0.12f, 0.12f, 0.12f}, {0, 1.9f, 0.26f});
    Eyes(g, 2.0f, 0.22f, 0.1f, 0.08f, pal::kEyeGlow, true);
    // Buttons at y 0.75, 0.97 and 1.19; z 0.26 sets them on the belly, whose front is at 0.25.
    for (int i = 0; i < 3; ++i)
        AddPart(g, "Button" + std::to_string(i), S::Sphere, pal::kBlood, {0.08f, 0.08f, 0.04f},
                {0, 0.75f + 0.22f * static_cast<float>(i), 0.26f});
    // The string runs from y 1.2 to 2.2, just into the balloon, whose underside is at 2.175, so
    // move the two together. The balloon's top rises above the 2.3 of the collider and lies
    // outside what the runner can touch.
    AddPart(g, "String", S::Cylinder, pal::kPale, {0.01f, 1.0f, 0.01f}, {0.55f, 1.7f, 0.1f});
    AddPart(g, "Balloon", S::Sphere, pal::kBlood, {0.45f, 0.55f, 0.45f}, {0.55f, 2.45f, 0.1f});
}

void Sarancha(GameObject& g) {
    Common(g, "Ghost", {1.4f, 1.6f, 1.6f});
    AddPart(g, "Abdomen", S::Capsule, pal::kLocust, {0.5f, 1.4f, 0.5f}, {0, 0.9f, -0.45f}, {80, 0, 0});
    AddPart(g, "Thorax", S::Sphere, pal::kLocust, {0.6f, 0.6f, 0.6f}, {0, 1.0f, 0.3f});
    AddPart(g, "Head", S::Sphere, pal::kLocust, {0.4f, 0.5f, 0.4f}, {0, 1.15f, 0.7f});
    Eyes(g, 1.25f, 0.8f, 0.16f, 0.14f, pal::kBlood, true);
    AddPart(g, "WingL", S::Box, pal::kLocustWing, {0.5f, 0.03f, 1.4f}, {-0.3f, 1.3f, -0.3f}, {0, 15, 20});
    AddPart(g, "WingR", S::Box, pal::kLocustWing, {0.5f, 0.03f, 1.4f}, {0.3f, 1.3f, -0.3f}, {0, -15, -20});
    AddPart(g, "HindL", S::Cylinder, pal::kLocust, {0.08f, 1.2f, 0.08f}, {-0.45f, 0.6f, -0.3f},
            {-40, 0, -15});
    AddPart(g, "HindR", S::Cylinder, pal::kLocust, {0.08f, 1.2f, 0.08f}, {0.45f, 0.6f, -0.3f}, {-40, 0, 15});
    AddPart(g, "FootL", S::Cylinder, pal::kLocust, {0.06f, 0.8f, 0.06f}, {-0.3f, 0.4f, 0.4f}, {20, 0, -10});
    AddPart(g, "FootR", S::Cylinder, pal::kLocust, {0.06f, 0.8f, 0.06f}, {0.3f, 0.4f, 0.4f}, {20, 0, 10});
}

void Scp196(GameObject& g) {
    Common(g, "Ghost", {1.3f, 2.2f, 0.9f});
    // The torso leans 15 degrees forward, and the head is set forward to z 0.2 to match.
    AddPart(g, "Torso", S::Box, pal::kScp, {0.7f, 0.9f, 0.4f}, {0, 1.25f, 0}, {15, 0, 0});
    AddPart(g, "Head", S::Box, pal::kScp, {0.4f, 0.45f, 0.4f}, {0, 1.9f, 0.2f});
    Eyes(g, 1.95f, 0.41f, 0.09f, 0.07f, pal::kEyeGlow, true);
    AddPart(g, "ArmL", S::Cylinder, pal::kScp, {0.12f, 1.3f, 0.12f}, {-0.46f, 1.0f, 0.1f}, {0, 0, -5});
    AddPart(g, "ArmR", S::Cylinder, pal::kScp, {0.12f, 1.3f, 0.12f}, {0.46f, 1.0f, 0.1f}, {0, 0, 5});
    AddPart(g, "LegL", S::Cylinder, pal::kScp, {0.15f, 0.8f, 0.15f}, {-0.2f, 0.4f, 0});
    AddPart(g, "LegR", S::Cylinder, pal::kScp, {0.15f, 0.8f, 0.15f}, {0.2f, 0.4f, 0});
}

void Sirenhead(GameObject& g) {
    // The tallest collider of the set. The parts stack without gaps: legs up to y 1.6, body to
    // 3.2, neck to 3.7, and the horns around 3.85 in place of a head.
    Common(g, "FadeEnemy", {1.2f, 4.2f, 1.0f});
    AddPart(g, "LegL", S::Cylinder, pal::kSirenBody, {0.16f, 1.6f, 0.16f}, {-0.2f, 0.8f, 0});
    AddPart(g, "LegR", S::Cylinder, pal::kSirenBody, {0.16f, 1.6f, 0.16f}, {0.2f, 0.8f, 0});
    AddPart(g, "Body", S::Cylinder, pal::kSirenBody, {0.38f, 1.6f, 0.32f}, {0, 2.4f, 0});
    AddPart(g, "ArmL", S::Cylinder, pal::kSirenBody, {0.09f, 2.2f, 0.09f}, {-0.32f, 2.2f, 0}, {0, 0, -4});
    AddPart(g, "ArmR", S::Cylinder, pal::kSirenBody, {0.09f, 2.2f, 0.09f}, {0.32f, 2.2f, 0}, {0, 0, 4});
    AddPart(g, "Neck", S::Cylinder, pal::kSirenBody, {0.1f, 0.5f, 0.1f}, {0, 3.45f, 0});
    // The pitch of 90 lays the horns along z, pointing to the front, and the yaws of -25 and 25
    // make them mirror images.
    AddPart(g, "SirenL", S::Cylinder, pal::kSirenHorn, {0.3f, 0.6f, 0.3f}, {-0.25f, 3.85f, 0.1f},
            {90, -25, 0});
    AddPart(g, "SirenR", S::Cylinder, pal::kSirenHorn, {0.3f, 0.6f, 0.3f}, {0.25f, 3.85f, 0.1f}, {90, 25, 0});
}

void Slenderman(GameObject& g) {
    Common(g, "FadeEnemy", {1.0f, 3.5f, 0.8f});
    AddPart(g, "LegL", S::Cylinder, pal::kSuit, {0.14f, 1.6f, 0.14f}, {-0.12f, 0.8f, 0});
    AddPart(g, "LegR", S::Cylinder, pal::kSuit, {0.14f, 1.6f, 0.14f}, {0.12f, 0.8f, 0});
    AddPart(g, "Torso", S::Box, pal::kSuit, {0.55f, 1.3f, 0.3f}, {0, 2.25f, 0});
    // The layers step outwards: the torso's front is at z 0.15, the shirt's at 0.17 and the tie's
    // at 0.18. At equal depth their faces would flicker through each other.
    AddPart(g, "Shirt", S::Box, pal::kPale, {0.14f, 0.8f, 0.02f}, {0, 2.45f, 0.16f});
    AddPart(g, "Tie", S::Box, pal::kBlood, {0.06f, 0.6f, 0.02f}, {0, 2.38f, 0.17f});
    AddPart(g, "Head", S::Sphere, pal::kPale, {0.38f, 0.5f, 0.38f}, {0, 3.2f, 0});
    AddPart(g, "ArmL", S::Cylinder, pal::kSuit, {0.08f, 2.0f, 0.08f}, {-0.35f, 2.0f, 0}, {0, 0, -3});
    AddPart(g, "ArmR", S::Cylinder, pal::kSuit, {0.08f, 2.0f, 0.08f}, {0.35f, 2.0f, 0}, {0, 0, 3});
    // Position and roll step together: tendril 0 gets x -0.3 with roll -30, and tendril 3 is its
    // mirror image at 0.3 and 30. A different count needs new start values to stay even.
    for (int i = 0; i < 4; ++i)
        AddPart(g, "Tendril" + std::to_string(i), S::Cylinder, pal::kSuit, {0.05f, 1.6f, 0.05f},
                {-0.3f + 0.2f * static_cast<float>(i), 2.6f, -0.3f},
                {-35, 0, -30 + 20 * static_cast<float>(i)});
}

void Tarantul(GameObject& g) {
    Common(g, "Ghost", {1.8f, 1.2f, 1.6f});
    AddPart(g, "Abdomen", S::Sphere, pal::kSpider, {1.0f, 0.8f, 1.2f}, {0, 0.75f, -0.45f});
    AddPart(g, "Thorax", S::Sphere, pal::kSpiderHair, {0.7f, 0.5f, 0.7f}, {0, 0.6f, 0.4f});
    for (int i = 0; i < 4; ++i) {
        // From front to back the pairs sit at z 0.65, 0.4, 0.15 and -0.1, with yaw going from -30
        // to 30 in steps of 20, so the front pair reaches ahead and the last one back. The left
        // leg takes the negated yaw to mirror the right.
        float z = 0.65f - 0.25f * static_cast<float>(i);
        float yaw = -30 + 20 * static_cast<float>(i);
        AddPart(g, "LegL" + std::to_string(i), S::Box, pal::kSpider, {1.2f, 0.08f, 0.08f}, {-0.75f, 0.45f, z},
                {0, -yaw, -30});
        AddPart(g, "LegR" + std::to_string(i), S::Box, pal::kSpider, {1.2f, 0.08f, 0.08f}, {0.75f, 0.45f, z},
                {0, yaw, 30});
    }
    Eyes(g, 0.72f, 0.72f, 0.09f, 0.07f, pal::kBlood, true);
    // A second call to Eyes would repeat the names EyeL and EyeR, so this upper pair has names of
    // its own.
    AddPart(g, "EyeTopL", S::Sphere, pal::kBlood, {0.05f, 0.05f, 0.04f}, {-0.05f, 0.8f, 0.7f});
    AddPart(g, "EyeTopR", S::Sphere, pal::kBlood, {0.05f, 0.05f, 0.04f}, {0.05f, 0.8f, 0.7f});
    AddPart(g, "FangL", S::Cone, pal::kBlack, {0.06f, 0.18f, 0.06f}, {-0.08f, 0.45f, 0.75f}, {180, 0, 0});
    AddPart(g, "FangR", S::Cone, pal::kBlack, {0.06f, 0.18f, 0.06f}, {0.08f, 0.45f, 0.75f}, {180, 0, 0});
}

void Titan(GameObject& g) {
    Common(g, "Ghost", {2.0f, 3.4f, 1.0f});
    AddPart(g, "LegL", S::Box, pal::kTitanSkin, {0.45f, 1.2f, 0.45f}, {-0.35f, 0.6f, 0});
    AddPart(g, "LegR", S::Box, pal::kTitanSkin, {0.45f, 1.2f, 0.45f}, {0.35f, 0.6f, 0});
    AddPart(g, "Torso", S::Box, pal::kTitanSkin, {1.5f, 1.6f, 0.8f}, {0, 2.0f, 0});
    AddPart(g, "Head", S::Box, pal::kTitanSkin, {0.6f, 0.6f, 0.6f}, {0, 3.1f, 0.05f});
    Eyes(g, 3.15f, 0.36f, 0.14f, 0.1f, pal::kEyeGlow, true);
    AddPart(g, "Mouth", S::Box, pal::kBlood, {0.35f, 0.1f, 0.02f}, {0, 2.92f, 0.36f});
    // The arm's inner side is 0.78 from the middle, just clear of the torso's 0.75. Its outer
    // side, at 1.18, lies beyond the collider's half width of 1.0.
    AddPart(g, "ArmL", S::Box, pal::kTitanSkin, {0.4f, 1.8f, 0.4f}, {-0.98f, 1.9f, 0});
    AddPart(g, "ArmR", S::Box, pal::kTitanSkin, {0.4f, 1.8f, 0.4f}, {0.98f, 1.9f, 0});
}

void Trex(GameObject& g) {
    Common(g, "Ghost", {1.6f, 3.0f, 1.0f});
    AddPart(g, "Body", S::Capsule, pal::kTrex, {1.0f, 2.0f, 1.0f}, {0, 1.6f, -0.1f}, {70, 0, 0});
    AddPart(g, "Head", S::Box, pal::kTrex, {0.6f, 0.6f, 1.0f}, {0, 2.6f, 0.9f});
    AddPart(g, "Jaw", S::Box, pal::kBlood, {0.5f, 0.15f, 0.8f}, {0, 2.25f, 0.95f});
    for (int i = 0; i < 3; ++i)
        AddPart(g, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.07f, 0.15f, 0.07f},
                {-0.15f + 0.15f * static_cast<float>(i), 2.25f, 1.35f}, {180, 0, 0});
    Eyes(g, 2.75f, 1.1f, 0.25f, 0.08f, pal::kEyeGlow, true);
    AddPart(g, "ArmL", S::Cylinder, pal::kTrex, {0.08f, 0.4f, 0.08f}, {-0.25f, 1.8f, 0.7f}, {60, 0, 0});
    AddPart(g, "ArmR", S::Cylinder, pal::kTrex, {0.08f, 0.4f, 0.08f}, {0.25f, 1.8f, 0.7f}, {60, 0, 0});
    AddPart(g, "LegL", S::Box, pal::kTrex, {0.35f, 1.2f, 0.5f}, {-0.35f, 0.6f, -0.2f});
    AddPart(g, "LegR", S::Box, pal::kTrex, {0.35f, 1.2f, 0.5f}, {0.35f, 0.6f, -0.2f});
    AddPart(g, "Tail", S::Cone, pal::kTrex, {0.6f, 2.0f, 0.6f}, {0, 1.4f, -1.8f}, {-100, 0, 0});
}

void Wendigo(GameObject& g) {
    Common(g, "Ghost", {1.2f, 2.9f, 0.8f});
    AddPart(g, "Body", S::Capsule, pal::kWendigo, {0.55f, 1.5f, 0.4f}, {0, 1.3f, 0});
    // Ribs 0.14 apart, starting at y 1.25; z 0.21 puts them just in front of the body, whose half
    // depth is 0.2.
    for (int i = 0; i < 3; ++i)
        AddPart(g, "Rib" + std::to_string(i), S::Box, pal::kBone, {0.5f, 0.04f, 0.02f},
                {0, 1.25f + 0.14f * static_cast<float>(i), 0.21f});
    AddPart(g, "Skull", S::Box, pal::kBone, {0.35f, 0.35f, 0.55f}, {0, 2.25f, 0.1f});
    Eyes(g, 2.3f, 0.38f, 0.08f, 0.09f, pal::kBlack, false);
    // The antlers roll outwards by 35 degrees and the prongs inwards by 10; their tips reach above
    // the 2.9 of the collider.
    AddPart(g, "AntlerL", S::Cylinder, pal::kAntler, {0.06f, 0.8f, 0.06f}, {-0.25f, 2.7f, 0}, {0, 0, 35});
    AddPart(g, "AntlerR", S::Cylinder, pal::kAntler, {0.06f, 0.8f, 0.06f}, {0.25f, 2.7f, 0}, {0, 0, -35});
    AddPart(g, "ProngL", S::Cylinder, pal::kAntler, {0.04f, 0.4f, 0.04f}, {-0.42f, 2.95f, 0}, {0, 0, -10});
    AddPart(g, "ProngR", S::Cylinder, pal::kAntler, {0.04f, 0.4f, 0.04f}, {0.42f, 2.95f, 0}, {0, 0, 10});
    AddPart(g, "ArmL", S::Cylinder, pal::kWendigo, {0.09f, 1.5f, 0.09f}, {-0.38f, 1.3f, 0.05f}, {0, 0, -6});
    AddPart(g, "ArmR", S::Cylinder, pal::kWendigo, {0.09f, 1.5f, 0.09f}, {0.38f, 1.3f, 0.05f}, {0, 0, 6});
    AddPart(g, "LegL", S::Cylinder, pal::kWendigo, {0.12f, 1.0f, 0.12f}, {-0.15f, 0.5f, 0});
    AddPart(g, "LegR", S::Cylinder, pal::kWendigo, {0.12f, 1.0f, 0.12f}, {0.15f, 0.5f, 0});
}

void Zubear(GameObject& g) {
    Common(g, "Ghost", {1.8f, 2.4f, 1.2f});
    AddPart(g, "Body", S::Sphere, pal::kBear, {1.3f, 1.4f, 1.2f}, {0, 1.1f, 0});
    AddPart(g, "Head", S::Sphere, pal::kBear, {0.7f, 0.7f, 0.7f}, {0, 2.0f, 0.35f});
    AddPart(g, "EarL", S::Sphere, pal::kBear, {0.22f, 0.22f, 0.12f}, {-0.25f, 2.35f, 0.3f});
    AddPart(g, "EarR", S::Sphere, pal::kBear, {0.22f, 0.22f, 0.12f}, {0.25f, 2.35f, 0.3f});
    AddPart(g, "Snout", S::Box, pal::kSpiderHair, {0.3f, 0.25f, 0.35f}, {0, 1.9f, 0.75f});
    // Teeth 0.08 apart, even about the middle and hung at the snout's lower front edge: y 1.9 -
    // 0.125 is 1.775 and z 0.75 + 0.175 is 0.925.
    for (int i = 0; i < 4; ++i)
        AddPart(g, "Tooth" + std::to_string(i), S::Cone, pal::kBone, {0.06f, 0.14f, 0.06f},
                {-0.12f + 0.08f * static_cast<float>(i), 1.76f, 0.92f}, {180, 0, 0});
    Eyes(g, 2.1f, 0.66f, 0.15f, 0.08f, pal::kBlood, true);
    AddPart(g, "ArmL", S::Cylinder, pal::kBear, {0.3f, 0.9f, 0.3f}, {-0.65f, 1.2f, 0.3f}, {-30, 0, 0});
    AddPart(g, "ArmR", S::Cylinder, pal::kBear, {0.3f, 0.9f, 0.3f}, {0.65f, 1.2f, 0.3f}, {-30, 0, 0});
    AddPart(g, "LegL", S::Cylinder, pal::kBear, {0.35f, 0.6f, 0.35f}, {-0.35f, 0.3f, 0});
    AddPart(g, "LegR", S::Cylinder, pal::kBear, {0.35f, 0.6f, 0.35f}, {0.35f, 0.3f, 0});
}

using Recipe = void (*)(GameObject&);
// The order must match kMonsterIds entry for entry, since Templates joins the two by index. The
// assert below checks only the count: two swapped names would still compile and give each id the
// other's body. A new monster goes in at the same position in both.
constexpr Recipe kRecipes[] = {Alien,      Banshee,  Cobra,    Drago,    Jawshark, Jeerachi,
                               Mum,        Nun,      Penywise, Sarancha, Scp196,   Sirenhead,
                               Slenderman, Tarantul, Titan,    Trex,     Wendigo,  Zubear};
static_assert(std::size(kRecipes) == kMonsterIds.size());

// Templates live as long as the program: their identities key the pools of every run.
const std::vector<std::unique_ptr<Prefab>>& Templates() {
    // Filled on the first call, and only once even if several threads make that call together.
    // Holding each Prefab by unique_ptr keeps its address fixed while the vector grows, which
    // matters because the address is the identity.
    static const std::vector<std::unique_ptr<Prefab>> all = [] {
        std::vector<std::unique_ptr<Prefab>> v;
        for (size_t i = 0; i < kMonsterIds.size(); ++i)
            v.push_back(std::make_unique<Prefab>(std::string(kMonsterIds[i]), kRecipes[i], Vector3{},
                                                 Quaternion::Euler(0, 180, 0)));
        return v;
    }();
    return all;
}

}  // namespace

// Exact, case-sensitive search; an unknown id gives null, so callers have to test for it. The
// prefab stays owned by Templates and must not be deleted.
const Prefab* MonsterTemplate(std::string_view id) {
    const auto& all = Templates();
    for (size_t i = 0; i < kMonsterIds.size(); ++i)
        if (kMonsterIds[i] == id) return all[i].get();
    return nullptr;
}

// A fresh list of borrowed pointers in the order of kMonsterIds; they are the same ones
// MonsterTemplate returns, so the two can be compared.
std::vector<const Prefab*> MonsterTemplates() {
    std::vector<const Prefab*> out;
    for (const auto& p : Templates()) out.push_back(p.get());
    return out;
}

}  // namespace dl::content
