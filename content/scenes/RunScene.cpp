#include "content/scenes/RunScene.h"

#include <tuple>

#include "art/Palette.h"
#include "content/models/Pickups.h"
#include "content/models/Tiles.h"
#include "content/scenes/SaveStore.h"
#include "content/scenes/ServiceScreens.h"
#include "content/ui/Captions.h"
#include "content/ui/Hud.h"
#include "content/ui/SoundSettings.h"
#include "corridor/NearFade.h"
#include "corridor/PoolManager.h"
#include "corridor/TileGenerator.h"
#include "effects/ColourGrades.h"
#include "effects/ScreenFilter.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Render.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "meta/MenuScript.h"
#include "monsters/Kinds.h"
#include "run/HeartbeatPace.h"
#include "run/HitFeedback.h"
#include "run/KeyControls.h"
#include "run/ResultBoard.h"
#include "run/ScoreLayers.h"
#include "run/SwipeController.h"
#include "run/ViewFit.h"
#include "services/AdsService.h"
#include "sound/Clips.h"
#include "tasks/EnemyGenerator.h"

namespace dl::content {

namespace {

struct Rig {
    GameObject* root = nullptr;
    SwipeController* runner = nullptr;
    GameObject* banner = nullptr;
};

Rig BuildRig(World& world) {
    Rig rig;
    GameObject& player = world.CreateObject("Player");
    player.transform().SetPosition({0, 1, kRigStartZ});
    rig.root = &player;
    rig.runner = player.AddComponent<SwipeController>();
    player.AddComponent<KeyControls>();

    // Chest high and narrow: it touches what stands in its own lane only.
    auto* body = player.AddComponent<Collider>();
    body->body = true;
    body->center = {0, -0.2f, 0};
    body->size = {0.5f, 1.2f, 0.6f};

    // "Enemy" 1 plays the caught shot; a continue sets it back.
    auto* anim = player.AddComponent<Animator>();
    anim->AddParameter("Enemy");
    int run = anim->AddState("Run", 0.7f, true);
    int caught = anim->AddState("Caught", 1.5f);
    anim->AddTransition(run, caught, "Enemy", 1);
    anim->AddTransition(caught, run, "Enemy", 0);

    auto* track = player.AddComponent<AudioSource>();
    track->clip = &clips::kRunTrack;
    track->loop = true;
    track->playOnAwake = true;
    track->music = true;
    auto* heart = player.AddComponent<AudioSource>();
    heart->clip = &clips::kHeartbeat;
    heart->loop = true;
    heart->playOnAwake = true;
    heart->volume = 0.6f;
    heart->music = true;
    auto* pace = player.AddComponent<HeartbeatPace>();
    pace->heart = heart;
    pace->runner = rig.runner;
    // The score's layers on a child, so the runner's own tracks stay the two above.
    GameObject& score = player.AddChild("ScoreLayers");
    auto* layers = score.AddComponent<ScoreLayers>();
    layers->runner = rig.runner;
    layers->under = &clips::kRunTrack;
    for (const auto& [clip, from, to] :
         {std::tuple{&clips::kRunStrings, 0.15f, 0.45f}, std::tuple{&clips::kRunDrums, 0.5f, 0.85f}}) {
        auto* layer = score.AddComponent<AudioSource>();
        layer->clip = clip;
        layer->loop = true;
        layer->playOnAwake = true;
        layer->volume = 0;
        layer->music = true;
        layers->layers.push_back({layer, from, to});
    }

    GameObject& cam = player.AddChild("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0.6f, 0});
    auto* camera = cam.AddComponent<Camera>();
    camera->backgroundColor = palette::kFog;
    camera->fieldOfView = 70;
    camera->farClip = 40;
    auto* fit = cam.AddComponent<ViewFit>();
    fit->camera = camera;
    fit->verticalDegrees = camera->fieldOfView;
    cam.AddComponent<NearFade>();
    cam.AddComponent<HitFeedback>();
    // The torch the runner carries: a cone down the corridor, aimed a little down so the floor ahead
    // is in it; the sides and the far end are left to the lamps and the dark.
    GameObject& torchAim = cam.AddChild("Torch");
    torchAim.transform().SetLocalEulerAngles({8, 0, 0});
    auto* torch = torchAim.AddComponent<Light>();
    torch->color = {0.9f, 0.9f, 1.0f, 1};
    torch->intensity = 3.2f;
    torch->range = 20;
    torch->cone = 30;

    // The task, on a dark plate in front of the eyes.
    // Scaled so that the longest phrase, at its font size, fits the width of a portrait view
    // (about 1.9 units at this distance); the plate is a child scaled back to world units.
    constexpr float kTextScale = 0.12f;
    GameObject& banner = cam.AddChild("TaskBanner");
    // Just under the HUD; near enough to read as large in a portrait window, whose view is widened.
    banner.transform().SetLocalPosition({0, 0.67f, 1.6f});
    banner.transform().SetLocalScale({kTextScale, kTextScale, kTextScale});
    GameObject& plate = banner.AddChild("TaskPlate");
    plate.transform().SetLocalScale({1 / kTextScale, 1 / kTextScale, 1 / kTextScale});
    plate.transform().SetLocalPosition({0, 0, 0.02f / kTextScale});
    plate.AddComponent<MeshRenderer>(Shape::Quad, palette::kBanner, Vector3{1.85f, 0.3f, 1});
    auto* text = banner.AddComponent<TextMesh>();
    text->fontSize = 0.8f;
    text->backed = true;
    text->text.reserve(48);  // room for the longest phrase, so issuing a task never allocates
    rig.banner = &banner;
    return rig;
}

ScreenFilter& AddScreenFilter(World& world) {
    GameObject& go = world.CreateObject("ScreenFilter");
    auto* filter = go.AddComponent<ScreenFilter>();
    filter->SourceLuts = ColourGrades();
    // The run starts with its edges blurred by speed; the end of the level lifts it for the light.
    filter->Blur = true;
    // The damp floor mirrors the lamps and whatever stands on it.
    filter->FloorReflection = 0.45f;
    filter->floorHeight = 0;
    return *filter;
}

}  // namespace

PoolManager& AddPool(World& world) {
    return *world.CreateObject("PoolManager").AddComponent<PoolManager>();
}

EnemyGenerator& AddSpawner(World& world) {
    auto* spawner = world.CreateObject("EnemyGenerator").AddComponent<EnemyGenerator>();
    spawner->enemies = MonsterTemplates();
    spawner->items = {&Medkit(), &Coin()};
    return *spawner;
}

RunScene BuildRunScene(World& world) {
    RenderSettings& rs = world.renderSettings();
    rs.ambientLight = palette::kAmbient;
    rs.fog = true;
    rs.fogColor = palette::kFog;
    // The corridor always reaches at least 30 ahead of the rig; the fog swallows it just there, and
    // lets the lane options on a door show through from the gate before it.
    rs.fogStart = 10;
    rs.fogEnd = 30;

    AddSaveStore(world);
    BuildEntrance(world);
    Rig rig = BuildRig(world);
    // After the runner: its creation step installs the runner's generator.
    ScreenFilter& filter = AddScreenFilter(world);

    PoolManager& pool = AddPool(world);
    EnemyGenerator& spawner = AddSpawner(world);

    auto* track = world.CreateObject("TileGenerator").AddComponent<TileGenerator>();
    track->tiles = {&TrackTile(), &EndTile()};

    auto* menu = world.CreateObject("MenuScript").AddComponent<MenuScript>();
    menu->clips = clips::MenuClips();

    auto* ads = world.CreateObject("AdsService").AddComponent<AdsService>();

    Captions& captions = AddCaptions(world, rig.root->GetComponentInChildren<Camera>()->transform());
    RunHud hud = BuildRunHud(world, *rig.runner, *menu);
    captions.covers = {hud.menuPanel, hud.ending, hud.loading};
    // The result screen's way on: the continue offer plays a rewarded video, a restart goes
    // through an interstitial on every second run.
    hud.contin[1]->GetComponent<UIButton>()->onClick = [ads] { ads->showRewardedVideo(); };
    hud.restart->GetComponent<UIButton>()->onClick = [ads] { ads->showInterstitial(); };
    menu->loading = hud.loading;
    menu->coinCount = hud.coins;

    SwipeController& r = *rig.runner;
    r.menuPanel = hud.menuPanel;
    r.unlock = rig.banner;
    r.healthPanel = hud.healthPanel;
    r.pause = hud.pause;
    r.back = hud.back;
    r.shop = hud.shop;
    r.ending = hud.ending;
    r.tutorial = hud.tutorial;
    r.contin = hud.contin;
    r.score = hud.score;
    r.coins = hud.coins;
    r.bestScore = hud.bestScore;
    r.healthBar = hud.healthBar;
    r.endSound = {&clips::kFatalHit, &clips::kHit, &clips::kUnusedSting, &clips::kEndTrack};

    HitFeedback* feedback = rig.root->GetComponentInChildren<HitFeedback>();
    feedback->edge = hud.hitEdge;
    feedback->dark = hud.dark;
    feedback->fade = rig.root->GetComponentInChildren<NearFade>();
    feedback->clearClip = &clips::kLaneClear;
    r.feedback = feedback;
    auto* board = hud.canvas->AddComponent<ResultBoard>();
    board->lost = hud.lost;
    board->finished = hud.finished;
    board->readouts = hud.readouts;
    r.result = board;
    // Over the in-run menus, each with its own way back.
    std::vector<UIFocus::Scope>& over = rig.root->GetComponent<KeyControls>()->overlays;
    over = hud.shopFocus;
    const std::vector<UIFocus::Scope> services = AddServiceScreens(world);
    over.insert(over.end(), services.begin(), services.end());
    return {rig.root, rig.runner, rig.banner, &filter, &pool, &spawner, track, menu, hud, ads};
}

}  // namespace dl::content
