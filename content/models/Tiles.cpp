#include "content/models/Tiles.h"

#include <string>
#include <vector>

#include "art/Palette.h"
#include "art/Shapes.h"
#include "content/models/SectionProps.h"
#include "corridor/Lanes.h"
#include "corridor/Sections.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/ClipPlayer.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/TextMesh.h"
#include "props/FloatRotate.h"
#include "props/Hands.h"
#include "props/Hanged.h"
#include "props/Lookup.h"
#include "props/PropRack.h"
#include "sound/Clips.h"
#include "tasks/Door.h"
#include "tasks/DoorCue.h"
#include "tasks/DoorLeaves.h"
#include "tasks/Tile.h"

// One segment of the corridor, tile laid at P, runner at 5.2 units/s (0.087 a frame), the runner's
// trigger 0.6 deep:
//
//   P - 6.6   gate contact (trigger at P - 6.2): the task is issued; the labels show the next frame.
//   P + 9.6   lock line contact (trigger at P + 10): lanes lock. Open for 16.2 units, 3.1 s, 187
//             frames. The labels hang on the door at P + 19.5, still 9.9 ahead when the lanes lock:
//             in view from either side lane in a portrait window (the camera widens there).
//   P + 11.0  the opening clip reaches 0.25 s (16 frames after the contact): Create asks for a spawn,
//             and the glare behind the leaves flares as they swing open.
//   P + 31.0  the monsters are placed 20 ahead (the spawner serves the request the next frame),
//             11 behind the door; one that stands is met at P + 30.4, one that walks at 7 to 10
//             units/s near P + 18.
//   P + 46    the pickup, 35 ahead; met at P + 45.4, in the next segment's open lanes.
//   P + 33.4  the next gate: 3 units (0.6 s) after the last standing monster, so no monster of this
//             door is still ahead when the lanes open again.
//
// The rig starts at z = -8 in the entrance, so the very first task comes from the first tile's gate
// 0.3 s in. The first frame of each door sets the lock; the second copy is laid when the runner
// passes z = 10, just after the first lock line (9.6), so its first frame changes nothing. On the
// first run the tutorial stops the runner 2 s in, at z = 2.4, with the lanes open.

namespace dl::content {

namespace {

using namespace track;

void AddCorridor(GameObject& root, float from, float to) {
    float len = to - from, mid = (from + to) / 2;
    float wallX = kHalfWidth + 0.2f;
    AddPart(root, "Floor", Shape::Box, palette::kFloor, {2 * wallX, 0.2f, len}, {0, -0.1f, mid});
    AddPart(root, "LineL", Shape::Box, palette::kLaneLine, {0.06f, 0.01f, len}, {-1.25f, 0.005f, mid});
    AddPart(root, "LineR", Shape::Box, palette::kLaneLine, {0.06f, 0.01f, len}, {1.25f, 0.005f, mid});
    AddPart(root, "WallL", Shape::Box, palette::kWall, {0.4f, kHeight, len}, {-wallX, kHeight / 2, mid});
    AddPart(root, "WallR", Shape::Box, palette::kWall, {0.4f, kHeight, len}, {wallX, kHeight / 2, mid});
    AddPart(root, "Ceiling", Shape::Box, palette::kCeiling, {2 * wallX + 0.4f, 0.2f, len},
            {0, kHeight + 0.1f, mid});
}

void AddLamp(GameObject& root, const char* name, float z) {
    GameObject& lamp =
        AddPart(root, name, Shape::Box, palette::kLamp, {1.2f, 0.05f, 0.3f}, {0, kHeight - 0.03f, z});
    lamp.GetComponent<MeshRenderer>()->emission = palette::kLamp;
    auto* light = lamp.AddComponent<Light>();
    light->color = palette::kLamp;
    // Worked out at each pixel: a pool of light under each lamp, the dark between them.
    light->intensity = 2.6f;
    light->range = 11;
}

Collider* AddTrigger(GameObject& go, float zOffset, float depth) {
    auto* c = go.AddComponent<Collider>();
    c->center = {0, kHeight / 2, zOffset};
    c->size = {2 * kHalfWidth, kHeight, depth};
    return c;
}

void AddGate(GameObject& root) {
    GameObject& gate = root.AddChild("Unlock");
    gate.tag = "Unlock";
    gate.transform().SetLocalPosition({0, 0, kGateZ});
    AddTrigger(gate, 0, kTriggerDepth);
    // The banner across the top tells the player a task is coming.
    auto* banner = gate.AddComponent<MeshRenderer>(Shape::Box, palette::kGateBanner,
                                                   Vector3{2 * kHalfWidth - 0.1f, 0.5f, 0.08f},
                                                   Vector3{0, kHeight - 0.5f, 0});
    banner->emission = {0.35f, 0.03f, 0.02f, 1};
    AddPart(gate, "PostL", Shape::Box, palette::kGate, {0.25f, kHeight, 0.25f},
            {-kHalfWidth + 0.12f, kHeight / 2, 0});
    AddPart(gate, "PostR", Shape::Box, palette::kGate, {0.25f, kHeight, 0.25f},
            {kHalfWidth - 0.12f, kHeight / 2, 0});
}

void AddDoor(GameObject& root) {
    GameObject& go = root.AddChild("Door");
    go.transform().SetLocalPosition({0, 0, kDoorZ});
    auto* door = go.AddComponent<Door>();
    door->clip = &clips::kDoorCreak;
    door->playSound = true;
    AddTrigger(go, kDoorTriggerZ - kDoorZ, kTriggerDepth);

    auto* anim = go.AddComponent<Animator>();
    anim->AddParameter("start");
    int closed = anim->AddState("Closed", 1, true);
    int opening = anim->AddState("Opening", kOpenSeconds);
    anim->AddTransition(closed, opening, "start", 1);
    anim->AddEvent(opening, kCreateAt, [door] { door->Create(0); });

    AddPart(go, "Lintel", Shape::Box, palette::kDoorFrame, {2 * kHalfWidth, 0.5f, 0.4f},
            {0, kHeight - 0.25f, 0});
    float leafW = kHalfWidth - 0.05f, leafH = kHeight - 0.55f;
    GameObject& left = go.AddChild("LeafL");
    left.transform().SetLocalPosition({-kHalfWidth, 0, 0});
    left.AddComponent<MeshRenderer>(Shape::Box, palette::kDoor, Vector3{leafW, leafH, 0.15f},
                                    Vector3{leafW / 2, leafH / 2, 0});
    GameObject& right = go.AddChild("LeafR");
    right.transform().SetLocalPosition({kHalfWidth, 0, 0});
    right.AddComponent<MeshRenderer>(Shape::Box, palette::kDoor, Vector3{leafW, leafH, 0.15f},
                                     Vector3{-leafW / 2, leafH / 2, 0});

    auto* leaves = go.AddComponent<DoorLeaves>();
    leaves->door = anim;
    leaves->left = &left;
    leaves->right = &right;
    leaves->openState = opening;

    // The lock line across the floor at the trigger, and the glare that shows the monsters out.
    GameObject& line = AddPart(go, "LockLine", Shape::Box, palette::kLockLine, {2 * kHalfWidth, 0.02f, 0.12f},
                               {0, 0.01f, kDoorTriggerZ - kDoorZ});
    GameObject& glare = go.AddChild("Glare");
    glare.transform().SetLocalPosition({0, kHeight / 2, 4});
    auto* light = glare.AddComponent<Light>();
    light->color = palette::kGlare;
    light->intensity = 0;
    light->range = 14;
    auto* cue = go.AddComponent<DoorCue>();
    cue->door = door;
    cue->line = line.GetComponent<MeshRenderer>();
    cue->glare = light;
    cue->lockSound = line.AddComponent<AudioSource>();
    cue->lockSound->clip = &clips::kDoorLock;
    cue->lockSound->volume = 0.8f;
    cue->releaseSound = glare.AddComponent<AudioSource>();
    cue->releaseSound->clip = &clips::kMonstersOut;
    cue->releaseSound->volume = 0.9f;
    anim->AddEvent(opening, kCreateAt, [cue] { cue->Release(); });
}

// Scenery. Everything stands beyond the door, so nothing comes between the runner and the lane
// labels while they show (the closed door hides it until the lanes lock), and keeps to the walls
// or overhead, clear of the lanes; none of it has a collider.
using C = ClipPlayer::Channel;
using Wv = ClipPlayer::Wave;

// An animator with one looping state and the "type" the watchers are drawn with, and the clips that
// move the prop's parts in it.
ClipPlayer& Animate(GameObject& go) {
    auto* anim = go.AddComponent<Animator>();
    anim->AddParameter("type");
    anim->AddState("Idle", 1, true);
    auto* clips = go.AddComponent<ClipPlayer>();
    clips->animator = anim;
    clips->restBeyond = 24;  // the fog swallows everything beyond
    return *clips;
}

void Move(ClipPlayer& c, GameObject& part, C ch, Wv w, float amp, float period = 1, float phase = 0,
          int type = ClipPlayer::kAnyType) {
    c.Add(c.Part(part), ClipPlayer::kAnyState, ch, w, amp, period, phase, type);
}

// A body on a rope from the ceiling, over a lane line and above head height. Authored a little high,
// so it drops on its rope as it is laid.
GameObject& AddHanged(GameObject& root, Vector3 at) {
    GameObject& go = root.AddChild("Hanged");
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalEulerAngles({0, 180, 0});
    go.AddComponent<Hanged>();
    AddPart(go, "Rope", Shape::Cylinder, palette::kRope, {0.04f, 2.2f, 0.04f}, {0, 5.4f, 0});
    AddPart(go, "Torso", Shape::Capsule, palette::kHangedCloth, {0.38f, 0.85f, 0.28f}, {0, 3.75f, 0});
    AddPart(go, "Head", Shape::Sphere, palette::kHangedSkin, {0.28f, 0.32f, 0.28f}, {0.07f, 4.28f, 0.04f},
            {0, 0, -35});
    AddPart(go, "ArmL", Shape::Cylinder, palette::kHangedSkin, {0.07f, 0.7f, 0.07f}, {-0.24f, 3.65f, 0});
    AddPart(go, "ArmR", Shape::Cylinder, palette::kHangedSkin, {0.07f, 0.7f, 0.07f}, {0.24f, 3.65f, 0});
    AddPart(go, "LegL", Shape::Cylinder, palette::kHangedCloth, {0.11f, 0.8f, 0.11f}, {-0.09f, 3.0f, 0});
    AddPart(go, "LegR", Shape::Cylinder, palette::kHangedCloth, {0.11f, 0.8f, 0.11f}, {0.09f, 3.04f, 0.03f},
            {8, 0, 0});
    return go;
}

// A figure by the wall that turns to watch the runner go by: a girl with her hair over her face
// (form 0), a grey man with his neck broken sideways (1), or a thing crouched on all fours with
// shining eyes (2).
GameObject& AddWatcher(GameObject& root, Vector3 at) {
    GameObject& go = root.AddChild("Watcher");
    go.transform().SetLocalPosition(at);
    ClipPlayer& c = Animate(go);
    go.AddComponent<Lookup>();
    GameObject& body = go.AddChild("Body");
    auto& gown = AddPart(body, "Gown", Shape::Cone, palette::kWatcherGown, {0.6f, 1.4f, 0.5f}, {0, 0.7f, 0});
    // A pale shape at the edge of the light, so it is seen from the far end of the tile.
    gown.GetComponent<MeshRenderer>()->emission = palette::kPaleGlow;
    GameObject& head = body.AddChild("Head");
    head.transform().SetLocalPosition({0, 1.55f, 0});
    AddPart(head, "Face", Shape::Sphere, palette::kHangedSkin, {0.28f, 0.34f, 0.28f}, {});
    auto& hair = AddPart(head, "Hair", Shape::Box, palette::kBlack, {0.34f, 0.7f, 0.34f}, {0, -0.12f, 0.02f});
    auto& eyes =
        AddPart(head, "Eyes", Shape::Box, palette::kEyeGlow, {0.2f, 0.04f, 0.02f}, {0, 0.03f, 0.15f});
    eyes.GetComponent<MeshRenderer>()->emission = palette::kEyeGlow;
    auto& armL = AddPart(body, "ArmL", Shape::Cylinder, palette::kHangedSkin, {0.07f, 0.7f, 0.07f},
                         {-0.22f, 1.0f, 0}, {0, 0, -5});
    auto& armR = AddPart(body, "ArmR", Shape::Cylinder, palette::kHangedSkin, {0.07f, 0.7f, 0.07f},
                         {0.22f, 1.0f, 0}, {0, 0, 5});
    // Form 0: still, the hair hanging over the face, swaying a little; no eyes.
    Move(c, eyes, C::Scale, Wv::Hold, -1, 1, 0, 0);
    Move(c, body, C::RotZ, Wv::Sine, 2, 3.0f, 0, 0);
    // Form 1: taller, the hair gone, the head lolling at a right angle and twitching.
    Move(c, hair, C::Scale, Wv::Hold, -1, 1, 0, 1);
    Move(c, body, C::Scale, Wv::Hold, 0.2f, 1, 0, 1);
    Move(c, head, C::RotZ, Wv::Hold, 80, 1, 0, 1);
    Move(c, head, C::RotZ, Wv::Sine, 6, 0.2f, 0, 1);
    // Form 2: down on all fours, head up, eyes shining out of the hair.
    Move(c, body, C::RotX, Wv::Hold, 70, 1, 0, 2);
    Move(c, body, C::PosY, Wv::Hold, 0.15f, 1, 0, 2);
    Move(c, head, C::RotX, Wv::Hold, -70, 1, 0, 2);
    Move(c, hair, C::Scale, Wv::Hold, -0.4f, 1, 0, 2);
    Move(c, armL, C::RotX, Wv::Hold, -70, 1, 0, 2);
    Move(c, armR, C::RotX, Wv::Hold, -70, 1, 0, 2);
    Move(c, head, C::RotY, Wv::Sine, 10, 1.3f, 0, 2);
    return go;
}

// Pale hands reaching out of the wall, groping as fast as the runner goes. `side` is -1 for the
// left wall, 1 for the right.
GameObject& AddHands(GameObject& root, float side, float z) {
    GameObject& go = root.AddChild("Hands");
    go.transform().SetLocalPosition({side * kHalfWidth, 0, z});
    ClipPlayer& c = Animate(go);
    go.AddComponent<Hands>();
    static constexpr Vector3 kReach[] = {
        {0, 1.3f, -0.6f}, {0, 2.1f, 0.1f}, {0, 2.9f, -0.3f}, {0, 1.7f, 0.7f}};
    int i = 0;
    for (Vector3 p : kReach) {
        GameObject& arm = go.AddChild("Arm" + std::to_string(i));
        arm.transform().SetLocalPosition(p);
        arm.transform().SetLocalEulerAngles({0, 0, side * 80.0f});
        // Hinged at the wall: the arm reaches out along its own up axis.
        arm.AddComponent<MeshRenderer>(Shape::Cylinder, palette::kHangedSkin, Vector3{0.08f, 0.5f, 0.08f},
                                       Vector3{0, 0.25f, 0})
            ->emission = palette::kPaleGlow;
        GameObject& hand =
            AddPart(arm, "Hand", Shape::Box, palette::kHangedSkin, {0.16f, 0.2f, 0.05f}, {0, 0.55f, 0});
        hand.GetComponent<MeshRenderer>()->emission = palette::kPaleGlow;
        // The hand rides on its arm: one clip a limb.
        Move(c, arm, C::RotX, Wv::Sine, 35, 0.8f, 1.7f * static_cast<float>(i++));
    }
    return go;
}

// A skull afloat in the air, bobbing and turning. The prop itself floats near the floor, so the
// skull rides high on it, out of the lanes' way.
GameObject& AddFloater(GameObject& root, Vector3 at) {
    GameObject& go = root.AddChild("Floater");
    go.transform().SetLocalPosition(at);
    go.AddComponent<FloatRotate>();
    AddPart(go, "Skull", Shape::Sphere, palette::kBone, {0.36f, 0.4f, 0.4f}, {0, 3.1f, 0});
    AddPart(go, "Jaw", Shape::Box, palette::kBone, {0.22f, 0.1f, 0.2f}, {0, 2.87f, 0.08f});
    for (float x : {-0.08f, 0.08f}) {
        auto& eye = AddPart(go, x < 0 ? "EyeL" : "EyeR", Shape::Sphere, palette::kBlood,
                            {0.09f, 0.09f, 0.05f}, {x, 3.12f, 0.18f});
        eye.GetComponent<MeshRenderer>()->emission = palette::kBlood;
    }
    return go;
}

void AddProps(GameObject& root) {
    std::vector<GameObject*> props = {
        &AddHanged(root, {-1.25f, 1.2f, 16}),
        &AddWatcher(root, {3.2f, 0, 27}),
        &AddHands(root, 1, 19),
        &AddFloater(root, {-3.0f, 0, 24}),
    };
    auto* rack = root.AddComponent<PropRack>();
    rack->props = std::move(props);
    // Out from when the nearest comes out of the fog, 24 ahead, until the last is behind the camera.
    rack->outFrom = 16 - 24;
    rack->outTo = 28;
}

void BuildTrackTile(GameObject& root) {
    AddCorridor(root, kTileStart, kTileEnd);
    AddLamp(root, "LampNear", 4);
    AddLamp(root, "LampFar", 24);
    auto* look = root.AddComponent<SectionLook>();
    const char* surfaces[] = {"WallL", "WallR", "Floor", "Ceiling"};
    for (size_t i = 0; i < look->walls.size(); ++i)
        look->walls[i] = root.transform().Find(surfaces[i])->gameObject().GetComponent<MeshRenderer>();
    const char* lamps[] = {"LampNear", "LampFar"};
    for (size_t i = 0; i < look->lamps.size(); ++i) {
        GameObject& lamp = root.transform().Find(lamps[i])->gameObject();
        look->lamps[i] = lamp.GetComponent<Light>();
        look->lampFaces[i] = lamp.GetComponent<MeshRenderer>();
    }
    AddSectionProps(root, *look);
    AddGate(root);
    AddDoor(root);

    auto* tile = root.AddComponent<Tile>();
    static constexpr const char* kLabelNames[] = {"LaneLeft", "LaneCenter", "LaneRight"};
    for (int i = 0; i < 3; ++i) {
        GameObject& label = root.AddChild(kLabelNames[i]);
        // Low enough to stay under the task banner on screen until the door.
        label.transform().SetLocalPosition({lanes::X(i), 2.4f, kLabelZ});
        auto* mesh = label.AddComponent<TextMesh>();
        mesh->fontSize = kLabelSize;
        mesh->backed = true;
        tile->texts.push_back(&label);
        // The colour assist, under the glyph in a colour of no hue of its own.
        GameObject& mark = label.AddChild("HueMark");
        mark.transform().SetLocalPosition({0, -0.62f, 0});
        auto* markMesh = mark.AddComponent<TextMesh>();
        markMesh->fontSize = kMarkSize;
        markMesh->faceColor = {225, 225, 225, 255};
        markMesh->backed = true;
        tile->marks.push_back(markMesh);
    }
    AddProps(root);
}

void BuildEndTile(GameObject& root) {
    AddCorridor(root, kTileStart, kEndTileEnd);
    AddLamp(root, "Lamp1", 10);
    AddLamp(root, "Lamp2", 30);
    AddLamp(root, "Lamp3", 50);
    GameObject& end = root.AddChild("End");
    end.tag = "End";
    end.transform().SetLocalPosition({0, 0, kEndTriggerZ});
    AddTrigger(end, 0, 0.4f);
    // Daylight at the far end of the last stretch.
    GameObject& exit = AddPart(root, "Exit", Shape::Quad, palette::kExit, {2 * kHalfWidth, kHeight, 1},
                               {0, kHeight / 2, kEndTileEnd - 0.5f});
    exit.GetComponent<MeshRenderer>()->emission = palette::kExit;
}

}  // namespace

GameObject& BuildEntrance(World& world) {
    GameObject& root = world.CreateObject("Entrance");
    AddCorridor(root, kEntranceStart, kTileStart);
    AddLamp(root, "Lamp", -9);
    return root;
}

const Prefab& TrackTile() {
    static const Prefab tile("Tile", BuildTrackTile);
    return tile;
}

const Prefab& EndTile() {
    static const Prefab tile("EndTile", BuildEndTile);
    return tile;
}

}  // namespace dl::content
