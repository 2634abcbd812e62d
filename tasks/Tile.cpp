#include "tasks/Tile.h"

#include <algorithm>

#include "corridor/Lanes.h"
#include "corridor/Runner.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tasks/Hue.h"
#include "tasks/HueMark.h"

namespace dl {

namespace {

constexpr size_t kLanes = static_cast<size_t>(lanes::kCount);
// How far behind the runner a tile may fall before it goes back to the pool.
constexpr float kRecycleDistance = 40;
// The labels of the door ahead hold this far in front of the runner until it comes up to them, so
// they are read at a size and not as specks down the corridor; a door further than kHoldWithin is
// the next tile's, whose labels stay where they hang.
constexpr float kReadAhead = 12, kHoldWithin = 32;
// Options longer than this are drawn smaller, and the middle one raised by kLongLift, so their
// plates keep apart.
constexpr size_t kFullSizeChars = 4;
constexpr float kLongLift = 0.8f;

// An option that is absent (no task yet) shows as an empty label.
std::string_view OptionAt(const LaneTexts* options, size_t lane) {
    if (!options) return {};
    const auto& o = (*options)[lane];
    return o ? std::string_view(*o) : std::string_view();
}

void SetTextIfDifferent(TextMesh& mesh, std::string_view want) {
    if (mesh.text != want) mesh.text.assign(want);
}

}  // namespace

void Tile::Start() {
    text.assign(texts.size(), nullptr);
    for (size_t i = 0; i < std::min(texts.size(), kLanes); ++i) {
        text[i] = texts[i]->GetComponent<TextMesh>();
        text[i]->text.clear();
    }
    for (TextMesh* m : marks) m->text.clear();
    if (!texts.empty()) restZ_ = texts[0]->transform().localPosition().z;
    if (!text.empty() && text[0]) labelSize_ = text[0]->fontSize;
    if (texts.size() > 1) restY_ = texts[1]->transform().localPosition().y;
    ShowMarks(ColourAssistOn(world().prefs()));
}

void Tile::ShowMarks(bool on) {
    for (TextMesh* m : marks)
        if (m->enabled() != on) m->SetEnabled(on);
}

void Tile::Update() {
    const Runner* runner = Runner::Instance.get();
    if (!runner) return;
    // The first label tells which state the set is in; only a change of the lock touches the labels.
    if (!texts.empty() && !text.empty() && texts[0]->activeSelf() == runner->locking) ShowLock(*runner);
    if (!runner->locking && !texts.empty()) HoldAhead(*runner);
    if (transform().position().z < runner->camPos.z - kRecycleDistance) gameObject().SetActive(false);
}

void Tile::HoldAhead(const Runner& runner) {
    const float tileZ = transform().position().z;
    const float ahead = tileZ + restZ_ - runner.camPos.z;
    const float z = ahead > kReadAhead && ahead < kHoldWithin ? runner.camPos.z + kReadAhead - tileZ : restZ_;
    for (GameObject* label : texts) {
        Vector3 p = label->transform().localPosition();
        if (p.z == z) continue;
        p.z = z;
        label->transform().SetLocalPosition(p);
    }
}

void Tile::ShowLock(const Runner& runner) {
    const size_t lanes = std::min({texts.size(), text.size(), kLanes});
    const bool locked = runner.locking;
    bool longOptions = false;
    for (size_t i = 0; i < lanes; ++i) {
        texts[i]->SetActive(!locked);
        if (locked || !runner.generator) continue;
        const IGenerator& g = *runner.generator;
        TextMesh& mesh = *text[i];
        switch (g.gameType()) {
            case GameType::Symbol: {
                const std::string_view option = OptionAt(g.text(), i);
                SetTextIfDifferent(mesh, option);
                const size_t n = std::max(option.size(), kFullSizeChars);
                mesh.fontSize = labelSize_ * static_cast<float>(kFullSizeChars) / static_cast<float>(n);
                longOptions = longOptions || option.size() > kFullSizeChars;
                break;
            }
            case GameType::Color: {
                std::string_view option = OptionAt(g.text(), i);
                SetTextIfDifferent(mesh, OptionGlyph(option));
                Color32 c = OptionColor(option, kOptionSaturation, kOptionValue);
                if (!(mesh.faceColor == c)) mesh.faceColor = c;
                if (i < marks.size()) WriteHueMark(marks[i]->text, option);
                break;
            }
            case GameType::Text:
                break;  // the phrase is on the runner's task text only
        }
    }
    if (locked || texts.size() < 2) return;
    Vector3 p = texts[1]->transform().localPosition();
    const float y = restY_ + (longOptions ? kLongLift : 0);
    if (p.y != y) {
        p.y = y;
        texts[1]->transform().SetLocalPosition(p);
    }
}

}  // namespace dl
