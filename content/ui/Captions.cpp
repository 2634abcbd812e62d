#include "content/ui/Captions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/Palette.h"
#include "content/ui/CaptionTexts.h"
#include "content/ui/Widgets.h"
#include "engine/Audio.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "meta/Settings.h"

namespace dl {

namespace {
// Half a lane either side of the listener reads as ahead; the lanes are 2.5 apart.
constexpr float kCentreHalfWidth = 1.25f;
// A source found already playing counts as started if it began this recently: one that comes out
// in the frame the band first looks, not one that has been going since before it was switched on.
constexpr double kJustStarted = 0.25;
// The band, in reference units from the foot of the view: above the save notice, below the lane
// options and the first run's hint.
constexpr float kFirstRowY = 170, kRowStep = 88, kSideX = 275;
constexpr Vector2 kPlateSize{500, 78};
}  // namespace

int Captions::SideOf(Vector3 position) const {
    if (!listener) return 0;
    const float x = listener->InverseTransformPoint(position).x;
    if (std::fabs(x) < kCentreHalfWidth) return 0;
    return x < 0 ? -1 : 1;
}

void Captions::Awake() {
    // Room for every source a busy gate has going, so steady play does not grow them.
    seen_.reserve(64);
    next_.reserve(64);
}

void Captions::Heard(const char* text, Vector3 position, double now) {
    if (!text) return;
    const int side = SideOf(position);
    // A loop restarting or a second of a kind on the same side only keeps its line up longer.
    for (Shown& s : shown_)
        if (s.until > now && s.text == text && s.side == side) {
            s.until = now + kShownFor;
            return;
        }
    Shown* slot = &shown_[0];
    for (Shown& s : shown_) {
        if (s.until <= now) {
            slot = &s;
            break;
        }
        if (s.since < slot->since) slot = &s;
    }
    *slot = {text, side, now, now + kShownFor};
}

void Captions::Update() {
    World& w = world();
    const double now = w.time().time;
    const bool on = settings::IsOn(w.prefs(), settings::kCaptions);
    if (!on)
        for (Shown& s : shown_) s.until = -1;

    // Sources: a start is a Play since last looked, or a new source that has only just begun.
    next_.clear();
    for (const AudioSource* s : w.audio().sources()) {
        if (!s->clip) continue;
        const Seen* before = nullptr;
        for (const Seen& seen : seen_)
            if (seen.source == s) before = &seen;
        const bool started =
            before ? s->plays() != before->plays : s->plays() > 0 && now - s->startedAt() <= kJustStarted;
        next_.push_back({s, s->plays()});
        if (started && on && !s->music && !s->mute && s->volume > 0 && s->isPlaying())
            Heard(content::CaptionFor(s->clip->name), s->transform().position(), now);
    }
    std::swap(seen_, next_);

    // One-shots, oldest first; ones that fell out of the ring unread are gone.
    const AudioSystem& audio = w.audio();
    const size_t fresh = std::min(audio.count() - shots_, AudioSystem::kRecent);
    if (on && primed_)
        for (size_t back = fresh; back-- > 0;) {
            const OneShot& shot = audio.recent(back);
            if (shot.clip) Heard(content::CaptionFor(shot.clip->name), shot.position, now);
        }
    shots_ = audio.count();
    primed_ = true;
    Layout(now);
}

void Captions::Layout(double now) {
    bool covered = false;
    for (const GameObject* c : covers) covered |= c && c->activeInHierarchy();
    // Newest lowest, nearest the eye's way down from the lanes.
    std::array<const Shown*, kRows> order{};
    size_t count = 0;
    if (!covered)
        for (const Shown& s : shown_)
            if (s.until > now) order[count++] = &s;
    std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
              [](const Shown* a, const Shown* b) { return a->since > b->since; });
    for (size_t i = 0; i < kRows; ++i) {
        Row& row = rows[i];
        if (!row.plate) continue;
        const bool show = i < count;
        if (row.plate->activeSelf() != show) row.plate->SetActive(show);
        if (!show) continue;
        const Shown& s = *order[i];
        if (row.rect) row.rect->anchoredPosition.x = kSideX * static_cast<float>(s.side);
        if (row.text) {
            if (row.text->text != s.text) row.text->text = s.text;
            row.text->align = s.side < 0   ? TextAlign::Left
                              : s.side > 0 ? TextAlign::Right
                                           : TextAlign::Center;
        }
    }
}

namespace content {

Captions& AddCaptions(World& world, Transform& listener) {
    using namespace ui;
    namespace pal = palette;
    GameObject& canvas = Canvas(world, "CaptionBand");
    auto* captions = canvas.AddComponent<Captions>();
    captions->listener = &listener;
    for (size_t i = 0; i < Captions::kRows; ++i) {
        const std::string n = std::to_string(i);
        GameObject& plate =
            Image(canvas, "Caption" + n, {0.5f, 0}, {0, kFirstRowY + kRowStep * static_cast<float>(i)},
                  kPlateSize, pal::kUiPlate);
        plate.GetComponent<UIImage>()->raycastTarget = false;
        // Inset from the plate's ends, so a line set to a side keeps off its edge.
        UIText& text = Text(plate, "CaptionText" + n, "", {0.5f, 0.5f}, {0, 0},
                            {kPlateSize.x - 40, kPlateSize.y - 12}, 44, pal::kUiText);
        text.text.reserve(48);  // the longest line, so showing one never allocates
        plate.SetActive(false);
        captions->rows[i] = {&plate, plate.GetComponent<UIRect>(), &text};
    }
    return *captions;
}

}  // namespace content

}  // namespace dl
