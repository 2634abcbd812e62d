/*
 * Writes a snapshot of the running game as a single JSON object. DumpState poses the world, finds
 * the active runner and then calls one helper for each section, all of them sharing one Writer
 * that appends to one string. Most helpers write a single value after a key the caller has just
 * written, so they must write something even when their subject is absent, and then they write
 * null. Arrays and objects stay open as long as the local handle lives, which is why the scopes
 * and early returns here shape the output.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/JsonWriter.h"
#include "corridor/IGenerator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/PostProcessing.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "meta/MenuScroll.h"
#include "meta/PackScript.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalStore.h"
#include "run/SwipeController.h"

namespace dl {

namespace {

using json::Writer;

// The handle needs a name: an unnamed temporary would be gone, and the array closed, before the
// first number.
void Vec(Writer& w, Vector3 v) {
    auto a = w.Array();
    w.Number(v.x);
    w.Number(v.y);
    w.Number(v.z);
}

void Colour(Writer& w, const Color& c) {
    auto a = w.Array();
    w.Number(c.r);
    w.Number(c.g);
    w.Number(c.b);
    w.Number(c.a);
}

// True, false, or null for a thing that is not there to ask.
void Flag(Writer& w, std::optional<bool> v) {
    if (v)
        w.Bool(*v);
    else
        w.Null();
}

// Members of one kind in a row, by name.
void Numbers(Writer& w, std::initializer_list<std::pair<std::string_view, double>> members) {
    for (const auto& [key, v] : members) w.Key(key).Number(v);
}

void Flags(Writer& w, std::initializer_list<std::pair<std::string_view, bool>> members) {
    for (const auto& [key, v] : members) w.Key(key).Bool(v);
}

// A null pointer becomes null, which keeps a missing text apart from an empty one.
void Text(Writer& w, const std::string* s) {
    if (s)
        w.String(*s);
    else
        w.Null();
}

// The switch has no default, so compilers can warn when a new kind is not handled; the return
// after it covers values outside the enum.
const char* KindName(GameType t) {
    switch (t) {
        case GameType::Text:
            return "Text";
        case GameType::Color:
            return "Color";
        case GameType::Symbol:
            return "Symbol";
    }
    return "Unknown";
}

// Takes null for no active runner and writes null for it.
void RunnerState(Writer& w, const SwipeController* r) {
    if (!r) {
        w.Null();
        return;
    }
    auto obj = w.Object();
    Vec(w.Key("camPos"), r->camPos);
    Vec(w.Key("position"), r->transform().position());
    Numbers(w, {{"destination", r->destination},
                {"forwardSpeed", r->forwardSpeed},
                {"s", r->s},
                {"health", r->health}});
    Flags(w, {{"locking", r->locking}, {"end", r->end}, {"shake", r->shake}});
    // The mute flags of the first two tracks, which the scares take and give back.
    auto muted = w.Key("muted").Array();
    // Writes two entries whatever the runner holds, so positions stay fixed for readers. With one
    // unmuted track the result is [false, null].
    for (size_t i = 0; i < 2; ++i) {
        const AudioSource* a = i < r->asrc.size() ? r->asrc[i] : nullptr;
        Flag(w, a ? std::optional<bool>(a->mute) : std::nullopt);
    }
}

// Whether the object's own renderers draw: null without any, else true when any is shown.
std::optional<bool> Shown(const GameObject& o) {
    std::optional<bool> shown;
    for (const auto& c : o.components())
        if (const auto* m = dynamic_cast<const MeshRenderer*>(c.get()))
            shown = shown.value_or(false) || m->visible();
    return shown;
}

void Filter(Writer& w, const PostProcessing* f) {
    if (!f) {
        w.Null();
        return;
    }
    auto obj = w.Object();
    Flags(w, {{"Blur", f->Blur}, {"Bloom", f->Bloom}, {"Distortion", f->Distortion}});
    Numbers(w, {{"BloomAmount", f->BloomAmount},
                {"FrostAmount", f->FrostAmount},
                {"LensDistortion", f->LensDistortion},
                {"PixelGlitch", f->PixelGlitch},
                {"lutIndex", f->lutIndex}});
}

// Null unless there is a runner with a generator that has a correct text. The direction and the
// lane texts may each still be missing, and are then null inside the object.
void Task(Writer& w, const SwipeController* r) {
    const IGenerator* g = r ? r->generator.get() : nullptr;
    if (!g || !g->correctText()) {
        w.Null();
        return;
    }
    auto obj = w.Object();
    w.Key("kind").String(KindName(g->gameType()));
    w.Key("correctText").String(*g->correctText());
    // The key is written before the test because both branches supply its value.
    w.Key("direction");
    if (const LanePattern* d = g->direction()) {
        auto lanes = w.Array();
        for (int32_t lane : *d) w.Number(lane);
    } else {
        w.Null();
    }
    w.Key("text");
    if (const LaneTexts* t = g->text()) {
        auto lanes = w.Array();
        // An empty lane becomes null, so the array keeps one entry for each lane and positions
        // still match lanes.
        for (const auto& text : *t) Text(w, text ? &*text : nullptr);
    } else {
        w.Null();
    }
}

// What a player would hear: every playing source, and the one-shots started in the last frame.
void Sound(Writer& w, World& world) {
    const AudioSystem& audio = world.audio();
    const AudioMix& mix = audio.mix();
    // Either the mute setting or a lost focus silences everything. Sounds are still listed then,
    // with "heard" false.
    const bool silenced = mix.mute || !world.application().isFocused;
    auto obj = w.Object();
    w.Key("music").Number(mix.music);
    w.Key("effects").Number(mix.effects);
    w.Key("mute").Bool(mix.mute);
    w.Key("focused").Bool(world.application().isFocused);
    {
        // This scope closes the array before the "oneShots" key goes into the outer object.
        auto sources = w.Key("sources").Array();
        for (const AudioSource* a : audio.sources()) {
            if (!a->isPlaying()) continue;
            // Music and effects are scaled by separate settings: a music source at 0.5 with music
            // at 0.4 has a gain of 0.2 and is heard, while with music at 0 it is not.
            const float gain = a->volume * (a->music ? mix.music : mix.effects);
            auto source = w.Object();
            w.Key("object").String(a->gameObject().name);
            w.Key("clip").String(a->clip->name);
            w.Key("volume").Number(a->volume);
            w.Key("mute").Bool(a->mute);
            w.Key("loop").Bool(a->loop);
            w.Key("heard").Bool(!a->mute && !silenced && gain > 0);
        }
    }
    auto oneShots = w.Key("oneShots").Array();
    // The count may exceed the number of entries that can be asked for, so it is capped at
    // kRecent.
    const size_t recent = std::min(audio.count(), AudioSystem::kRecent);
    // Tests before decrementing, so the unsigned index runs from recent - 1 down to 0 without
    // wrapping, and not at all when there are none.
    for (size_t back = recent; back-- > 0;) {
        const OneShot& o = audio.recent(back);
        // Entries from other frames are passed over, so a one-shot shows up only in a dump taken
        // while the frame count is still the one it started in.
        if (o.frame != world.time().frameCount || !o.clip) continue;
        auto shot = w.Object();
        w.Key("clip").String(o.clip->name);
        w.Key("volume").Number(o.volume);
        Vec(w.Key("position"), o.position);
        w.Key("mute").Bool(silenced);
        w.Key("heard").Bool(!silenced && o.volume * mix.effects > 0);
    }
}

// --- the built-in ad network and store

const char* AdModeName(AdNetworkMode m) {
    switch (m) {
        case AdNetworkMode::Normal:
            return "on";
        case AdNetworkMode::NeverLoads:
            return "never";
        case AdNetworkMode::FailsToShow:
            return "fail-show";
        case AdNetworkMode::Off:
            return "off";
    }
    return "on";
}

// The states can overlap, and the furthest along wins: an ad both loaded and showing reads
// "showing".
const char* AdSlot(bool loaded, bool loading, bool showing) {
    return showing ? "showing" : loaded ? "loaded" : loading ? "loading" : "none";
}

void Ads(Writer& w, IAdService* service) {
    // The cast gives null for a missing service as well as for another kind of ad network, so both
    // are written as null.
    auto* network = dynamic_cast<LocalAdService*>(service);
    if (!network) {
        w.Null();
        return;
    }
    const LocalAdService::State st = network->state();
    auto obj = w.Object();
    w.Key("mode").String(AdModeName(network->settings().mode));
    w.Key("initialised").Bool(st.initialised);
    const int shown = st.showing.adType;
    w.Key("rewardedVideo")
        .String(AdSlot(st.rewardedLoaded, st.rewardedLoading, shown == AdType::RewardedVideo));
    w.Key("interstitial")
        .String(AdSlot(st.interstitialLoaded, st.interstitialLoading, shown == AdType::Interstitial));
    w.Key("showing");
    // An ad type of 0 stands for no ad on screen. Returning here still closes the outer object, as
    // its handle goes out of scope.
    if (shown == 0) {
        w.Null();
        return;
    }
    auto showing = w.Object();
    w.Key("type").String(shown == AdType::RewardedVideo ? "RewardedVideo" : "Interstitial");
    w.Key("secondsLeft").Number(st.showing.secondsLeft);
    w.Key("closable").Bool(st.showing.closable);
}

void Store(Writer& w, IPurchaseService* service) {
    auto* store = dynamic_cast<LocalStore*>(service);
    if (!store) {
        w.Null();
        return;
    }
    auto obj = w.Object();
    w.Key("initialised").Bool(store->initialised());
    const Product* offered = store->offered();
    // A null sheet means that the store is offering no product at the moment.
    Text(w.Key("sheet"), offered ? &offered->definition.id : nullptr);
    auto pending = w.Key("pending").Array();
    // One entry for each pending transaction, so the same product can appear more than once under
    // different numbers.
    for (const auto& [n, id] : store->Pending()) {
        auto owed = w.Object();
        w.Key("transaction").Number(n);
        w.Key("product").String(id);
    }
}

// The carousel's centred card and, while the pack screen shows, what it drew.
void Shop(Writer& w, World& world) {
    const MenuScroll* scroll = nullptr;
    const PackScript* pack = nullptr;
    for (const auto& o : world.objects()) {
        // Objects marked for destruction can still be in the list, so they are left out here and
        // in the lists below.
        if (o->pendingDestroy()) continue;
        if (!scroll) scroll = o->GetComponent<MenuScroll>();
        // Unlike the carousel, the pack screen must be active to count. The card index is
        // therefore reported even while its menu is hidden.
        if (!pack && o->activeInHierarchy()) pack = o->GetComponent<PackScript>();
    }
    if (!scroll && !pack) {
        w.Null();
        return;
    }
    auto obj = w.Object();
    w.Key("index");
    if (scroll)
        w.Number(scroll->index);
    else
        w.Null();
    w.Key("pack");
    if (!pack) {
        w.Null();
    } else {
        // Lives only inside this branch, so the pack is closed before "price" is added beside it.
        auto drawn = w.Object();
        w.Key("card").String(pack->drawn());
        w.Key("duplicate").Bool(pack->duplicate);
        // A missing label is written as empty text, and a missing unpack on the next line as 0, so
        // these members keep their types.
        w.Key("label").String(pack->text ? pack->text->text : "");
        w.Key("factor").Number(pack->unpack ? pack->unpack->factor : 0);
        w.Key("closed").Bool(pack->closed);
    }
    w.Key("price").Number(LastPackPrice::Of(world));
}

// World objects first, then the UI: its texts by name and the elements that are showing.
void Objects(Writer& w, World& world) {
    {
        auto objects = w.Key("objects").Array();
        for (const auto& o : world.objects()) {
            // Anything with a UIRect is left to the panels list below, so an object appears in one
            // of the two, not both.
            if (!o->activeInHierarchy() || o->pendingDestroy() || o->GetComponent<UIRect>()) continue;
            auto obj = w.Object();
            w.Key("name").String(o->name);
            w.Key("tag").String(o->tag);
            Vec(w.Key("position"), o->transform().position());
            Vec(w.Key("rotation"), o->transform().eulerAngles());
            Flag(w.Key("shown"), Shown(*o));
        }
    }
    {
        auto texts = w.Key("texts").Object();
        for (const auto& o : world.objects()) {
            if (!o->activeInHierarchy() || o->pendingDestroy()) continue;
            const UIText* t = o->GetComponent<UIText>();
            // A disabled text is left out even when its object is active.
            if (t && t->enabled()) w.Key(o->name).String(t->text);
        }
    }
    auto panels = w.Key("panels").Array();
    for (const auto& o : world.objects())
        if (o->activeInHierarchy() && !o->pendingDestroy() && o->GetComponent<UIRect>()) w.String(o->name);
}

void Prefs(Writer& w, World& world) {
    auto prefs = w.Object();
    for (const auto& [key, e] : world.prefs().All()) {
        w.Key(key);
        // Keeps the stored type visible: the integer 7 is written as 7 and the text "7" with
        // quotes.
        if (e.isInt)
            w.Number(e.i);
        else
            w.String(e.s);
    }
}

}  // namespace

std::string DumpState(World& world, long long frame) {
    // Objects as they would be drawn now.
    world.PoseForDrawing();
    std::string out;
    // Only saves regrowing the string; a longer dump still fits.
    out.reserve(16384);
    const SwipeController* runner = SwipeController::Instance.get();
    // A runner that is switched off counts as none, so both "runner" and "task" are null.
    if (runner && !runner->gameObject().activeInHierarchy()) runner = nullptr;
    {
        // The writer and the outer object must end before `out` is returned, or the closing brace
        // would be missing; the block around them sees to that.
        Writer w(out);
        auto dump = w.Object();
        // The conversion to double is exact up to 2^53 frames.
        w.Key("frame").Number(static_cast<double>(frame));
        w.Key("scene").Number(world.activeSceneIndex());
        RunnerState(w.Key("runner"), runner);
        Task(w.Key("task"), runner);
        Colour(w.Key("ambient"), world.renderSettings().ambientLight);
        Filter(w.Key("screenFilter"), world.renderSettings().postProcessing);
        Shop(w.Key("shop"), world);
        Ads(w.Key("ads"), world.services().ads);
        Store(w.Key("store"), world.services().purchases);
        Objects(w, world);
        Prefs(w.Key("prefs"), world);
        Sound(w.Key("audio"), world);
    }
    return out;
}

}  // namespace dl
