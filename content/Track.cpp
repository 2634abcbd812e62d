#include "content/Track.h"

#include "content/Clips.h"
#include "content/DoorCue.h"
#include "content/DoorLeaves.h"
#include "content/Palette.h"
#include "content/Shapes.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "engine/TextMesh.h"
#include "tasks/Door.h"
#include "tasks/Tile.h"
#include "track/Lanes.h"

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
    light->intensity = 0.9f;
    light->range = 12;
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

void BuildTrackTile(GameObject& root) {
    AddCorridor(root, kTileStart, kTileEnd);
    AddLamp(root, "LampNear", 4);
    AddLamp(root, "LampFar", 24);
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
        tile->texts.push_back(&label);
    }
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
