#include "app/StateDump.h"

#include <algorithm>

#include "app/Json.h"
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

// Without the sign of a negative zero, which only says which way a value rounded.
std::string Num(double v) {
    return json::Number(v == 0 ? 0.0 : v);
}

void Vec(std::string& out, Vector3 v) {
    out += '[';
    out += Num(v.x);
    out += ',';
    out += Num(v.y);
    out += ',';
    out += Num(v.z);
    out += ']';
}

void Field(std::string& out, const char* key) {
    out += json::Quote(key);
    out += ':';
}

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

void RunnerState(std::string& out, const SwipeController* r) {
    if (!r) {
        out += "null";
        return;
    }
    out += '{';
    Field(out, "camPos");
    Vec(out, r->camPos);
    out += ',';
    Field(out, "position");
    Vec(out, r->transform().position());
    out += ',';
    Field(out, "destination");
    out += Num(r->destination);
    out += ',';
    Field(out, "forwardSpeed");
    out += Num(r->forwardSpeed);
    out += ',';
    Field(out, "s");
    out += Num(r->s);
    out += ',';
    Field(out, "health");
    out += Num(r->health);
    out += ',';
    Field(out, "locking");
    out += r->locking ? "true" : "false";
    out += ',';
    Field(out, "end");
    out += r->end ? "true" : "false";
    out += ',';
    Field(out, "shake");
    out += r->shake ? "true" : "false";
    out += ',';
    // The mute flags of the first two tracks, which the scares take and give back.
    Field(out, "muted");
    out += '[';
    for (size_t i = 0; i < 2; ++i) {
        if (i) out += ',';
        const AudioSource* a = i < r->asrc.size() ? r->asrc[i] : nullptr;
        out += !a ? "null" : a->mute ? "true" : "false";
    }
    out += ']';
    out += '}';
}

// Whether the object's own renderers draw: null without any, else true when any is shown.
const char* Shown(const GameObject& o) {
    bool any = false, shown = false;
    for (const auto& c : o.components())
        if (const auto* m = dynamic_cast<const MeshRenderer*>(c.get())) {
            any = true;
            shown |= m->visible();
        }
    return !any ? "null" : shown ? "true" : "false";
}

void Colour(std::string& out, const Color& c) {
    out += '[';
    out += Num(c.r);
    out += ',';
    out += Num(c.g);
    out += ',';
    out += Num(c.b);
    out += ',';
    out += Num(c.a);
    out += ']';
}

void Filter(std::string& out, const PostProcessing* f) {
    if (!f) {
        out += "null";
        return;
    }
    out += '{';
    Field(out, "Blur");
    out += f->Blur ? "true" : "false";
    out += ',';
    Field(out, "Bloom");
    out += f->Bloom ? "true" : "false";
    out += ',';
    Field(out, "Distortion");
    out += f->Distortion ? "true" : "false";
    out += ',';
    Field(out, "BloomAmount");
    out += Num(f->BloomAmount);
    out += ',';
    Field(out, "FrostAmount");
    out += Num(f->FrostAmount);
    out += ',';
    Field(out, "LensDistortion");
    out += Num(f->LensDistortion);
    out += ',';
    Field(out, "PixelGlitch");
    out += Num(f->PixelGlitch);
    out += ',';
    Field(out, "lutIndex");
    out += Num(f->lutIndex);
    out += '}';
}

void Task(std::string& out, const SwipeController* r) {
    const IGenerator* g = r ? r->generator.get() : nullptr;
    if (!g || !g->correctText()) {
        out += "null";
        return;
    }
    out += '{';
    Field(out, "kind");
    out += json::Quote(KindName(g->gameType()));
    out += ',';
    Field(out, "correctText");
    out += json::Quote(*g->correctText());
    out += ',';
    Field(out, "direction");
    if (const LanePattern* d = g->direction()) {
        out += '[';
        for (size_t i = 0; i < d->size(); ++i) {
            if (i) out += ',';
            out += Num((*d)[i]);
        }
        out += ']';
    } else {
        out += "null";
    }
    out += ',';
    Field(out, "text");
    if (const LaneTexts* t = g->text()) {
        out += '[';
        for (size_t i = 0; i < t->size(); ++i) {
            if (i) out += ',';
            out += (*t)[i] ? json::Quote(*(*t)[i]) : "null";
        }
        out += ']';
    } else {
        out += "null";
    }
    out += '}';
}

// What a player would hear: every playing source, and the one-shots started in the last frame.
void Sound(std::string& out, World& world) {
    const AudioSystem& audio = world.audio();
    const AudioMix& mix = audio.mix();
    const bool silenced = mix.mute || !world.application().isFocused;
    auto flag = [&](const char* key, bool v) {
        Field(out, key);
        out += v ? "true" : "false";
    };
    out += '{';
    Field(out, "music");
    out += Num(mix.music);
    out += ',';
    Field(out, "effects");
    out += Num(mix.effects);
    out += ',';
    flag("mute", mix.mute);
    out += ',';
    flag("focused", world.application().isFocused);
    out += ',';
    Field(out, "sources");
    out += '[';
    bool first = true;
    for (const AudioSource* a : audio.sources()) {
        if (!a->isPlaying()) continue;
        if (!first) out += ',';
        first = false;
        const float gain = a->volume * (a->music ? mix.music : mix.effects);
        out += '{';
        Field(out, "object");
        out += json::Quote(a->gameObject().name);
        out += ',';
        Field(out, "clip");
        out += json::Quote(a->clip->name);
        out += ',';
        Field(out, "volume");
        out += Num(a->volume);
        out += ',';
        flag("mute", a->mute);
        out += ',';
        flag("loop", a->loop);
        out += ',';
        flag("heard", !a->mute && !silenced && gain > 0);
        out += '}';
    }
    out += "],";
    Field(out, "oneShots");
    out += '[';
    first = true;
    const size_t recent = std::min(audio.count(), AudioSystem::kRecent);
    for (size_t back = recent; back-- > 0;) {
        const OneShot& o = audio.recent(back);
        if (o.frame != world.time().frameCount || !o.clip) continue;
        if (!first) out += ',';
        first = false;
        out += '{';
        Field(out, "clip");
        out += json::Quote(o.clip->name);
        out += ',';
        Field(out, "volume");
        out += Num(o.volume);
        out += ',';
        Field(out, "position");
        Vec(out, o.position);
        out += ',';
        flag("mute", silenced);
        out += ',';
        flag("heard", !silenced && o.volume * mix.effects > 0);
        out += '}';
    }
    out += "]}";
}

// --- the built-in ad network and store

const char* AdModeName(AdNetworkMode m) {
    switch (m) {
        case AdNetworkMode::Normal: return "on";
        case AdNetworkMode::NeverLoads: return "never";
        case AdNetworkMode::FailsToShow: return "fail-show";
        case AdNetworkMode::Off: return "off";
    }
    return "on";
}

const char* AdSlot(bool loaded, bool loading, bool showing) {
    return showing ? "showing" : loaded ? "loaded" : loading ? "loading" : "none";
}

void Ads(std::string& out, IAdService* service) {
    auto* network = dynamic_cast<LocalAdService*>(service);
    if (!network) {
        out += "null";
        return;
    }
    const LocalAdService::State st = network->state();
    out += '{';
    Field(out, "mode");
    out += json::Quote(AdModeName(network->settings().mode));
    out += ',';
    Field(out, "initialised");
    out += st.initialised ? "true" : "false";
    out += ',';
    Field(out, "rewardedVideo");
    out += json::Quote(
        AdSlot(st.rewardedLoaded, st.rewardedLoading, st.showing.adType == AdType::RewardedVideo));
    out += ',';
    Field(out, "interstitial");
    out += json::Quote(
        AdSlot(st.interstitialLoaded, st.interstitialLoading, st.showing.adType == AdType::Interstitial));
    out += ',';
    Field(out, "showing");
    if (st.showing.adType == 0) {
        out += "null";
    } else {
        out += '{';
        Field(out, "type");
        out += json::Quote(st.showing.adType == AdType::RewardedVideo ? "RewardedVideo" : "Interstitial");
        out += ',';
        Field(out, "secondsLeft");
        out += Num(st.showing.secondsLeft);
        out += ',';
        Field(out, "closable");
        out += st.showing.closable ? "true" : "false";
        out += '}';
    }
    out += '}';
}

void Store(std::string& out, IPurchaseService* service) {
    auto* store = dynamic_cast<LocalStore*>(service);
    if (!store) {
        out += "null";
        return;
    }
    out += '{';
    Field(out, "initialised");
    out += store->initialised() ? "true" : "false";
    out += ',';
    Field(out, "sheet");
    const Product* offered = store->offered();
    out += offered ? json::Quote(offered->definition.id) : "null";
    out += ',';
    Field(out, "pending");
    out += '[';
    bool first = true;
    for (const auto& [n, id] : store->Pending()) {
        if (!first) out += ',';
        first = false;
        out += '{';
        Field(out, "transaction");
        out += Num(n);
        out += ',';
        Field(out, "product");
        out += json::Quote(id);
        out += '}';
    }
    out += ']';
    out += '}';
}

// The carousel's centred card and, while the pack screen shows, what it drew.
void Shop(std::string& out, World& world) {
    const MenuScroll* scroll = nullptr;
    const PackScript* pack = nullptr;
    for (const auto& o : world.objects()) {
        if (o->pendingDestroy()) continue;
        if (!scroll) scroll = o->GetComponent<MenuScroll>();
        if (!pack && o->activeInHierarchy()) pack = o->GetComponent<PackScript>();
    }
    if (!scroll && !pack) {
        out += "null";
        return;
    }
    out += '{';
    Field(out, "index");
    out += scroll ? Num(scroll->index) : "null";
    out += ',';
    Field(out, "pack");
    if (!pack) {
        out += "null";
    } else {
        out += '{';
        Field(out, "card");
        out += json::Quote(pack->drawn());
        out += ',';
        Field(out, "duplicate");
        out += pack->duplicate ? "true" : "false";
        out += ',';
        Field(out, "label");
        out += json::Quote(pack->text ? pack->text->text : "");
        out += ',';
        Field(out, "factor");
        out += Num(pack->unpack ? pack->unpack->factor : 0);
        out += ',';
        Field(out, "closed");
        out += pack->closed ? "true" : "false";
        out += '}';
    }
    out += ',';
    Field(out, "price");
    out += Num(LastPackPrice::Of(world));
    out += '}';
}

}  // namespace

std::string DumpState(World& world, long long frame) {
    // Objects as they would be drawn now.
    world.PoseForDrawing();
    std::string out;
    out.reserve(16384);
    const SwipeController* runner = SwipeController::Instance.get();
    if (runner && !runner->gameObject().activeInHierarchy()) runner = nullptr;

    out += '{';
    Field(out, "frame");
    out += Num(static_cast<double>(frame));
    out += ',';
    Field(out, "scene");
    out += Num(world.activeSceneIndex());
    out += ',';
    Field(out, "runner");
    RunnerState(out, runner);
    out += ',';
    Field(out, "task");
    Task(out, runner);
    out += ',';
    Field(out, "ambient");
    Colour(out, world.renderSettings().ambientLight);
    out += ',';
    Field(out, "screenFilter");
    Filter(out, world.renderSettings().postProcessing);
    out += ',';
    Field(out, "shop");
    Shop(out, world);
    out += ',';
    Field(out, "ads");
    Ads(out, world.services().ads);
    out += ',';
    Field(out, "store");
    Store(out, world.services().purchases);

    // World objects first, then the UI: its texts by name and the elements that are showing.
    out += ',';
    Field(out, "objects");
    out += '[';
    bool first = true;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->pendingDestroy() || o->GetComponent<UIRect>()) continue;
        if (!first) out += ',';
        first = false;
        out += '{';
        Field(out, "name");
        out += json::Quote(o->name);
        out += ',';
        Field(out, "tag");
        out += json::Quote(o->tag);
        out += ',';
        Field(out, "position");
        Vec(out, o->transform().position());
        out += ',';
        Field(out, "rotation");
        Vec(out, o->transform().eulerAngles());
        out += ',';
        Field(out, "shown");
        out += Shown(*o);
        out += '}';
    }
    out += ']';

    out += ',';
    Field(out, "texts");
    out += '{';
    first = true;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->pendingDestroy()) continue;
        const UIText* t = o->GetComponent<UIText>();
        if (!t || !t->enabled()) continue;
        if (!first) out += ',';
        first = false;
        out += json::Quote(o->name);
        out += ':';
        out += json::Quote(t->text);
    }
    out += '}';

    out += ',';
    Field(out, "panels");
    out += '[';
    first = true;
    for (const auto& o : world.objects()) {
        if (!o->activeInHierarchy() || o->pendingDestroy() || !o->GetComponent<UIRect>()) continue;
        if (!first) out += ',';
        first = false;
        out += json::Quote(o->name);
    }
    out += ']';

    out += ',';
    Field(out, "prefs");
    out += '{';
    first = true;
    for (const auto& [key, e] : world.prefs().All()) {
        if (!first) out += ',';
        first = false;
        out += json::Quote(key);
        out += ':';
        out += e.isInt ? json::Number(e.i) : json::Quote(e.s);
    }
    out += '}';

    out += ',';
    Field(out, "audio");
    Sound(out, world);
    out += '}';
    return out;
}

}  // namespace dl
