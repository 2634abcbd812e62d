/*
 * Slides a row of cards so that the one at index sits enlarged in the centre, and marks the locked
 * ones through a keyword in their material text. Awake fills parallel lists that OnEnable and
 * Update then read by the same position, so it has to run first. Next and Previous only change
 * index and the unlock object; Update does the moving, a share of the remaining way each frame.
 */
#include "meta/MenuScroll.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"
#include "monsters/CardAnalyzer.h"

namespace dl {

namespace {

// Targets are d * d * sign(d) * kStep: +-500 beside the centre, +-2000 two away.
constexpr float kStep = 500;
constexpr float kFarX = 1400;                         // where cards three or more away wait
constexpr float kWidth = 500, kHeight = 675;          // the centred card
constexpr float kSideWidth = 400, kSideHeight = 540;  // every other card
constexpr float kWidthShare = 0.1f;
constexpr float kNear = 50;  // the glow shows once the centred card is this close

bool Unlocked(const std::string& id) {
    SaveLoad* store = SaveLoad::Instance.get();
    if (!store) throw std::logic_error("monsters page: no save store");
    const auto& enemy = store->gamedata->enemy;
    return std::find(enemy.begin(), enemy.end(), id) != enemy.end();
}

// Start and length of each keyword after the material's name.
template <class F>
void ForEachKeyword(std::string_view material, F&& f) {
    size_t at = material.find(' ');
    while (at != std::string_view::npos) {
        size_t from = at + 1;
        at = material.find(' ', from);
        size_t to = at == std::string_view::npos ? material.size() : at;
        // Doubled or trailing spaces give empty pieces, which are skipped; f returns true to end
        // the walk.
        if (to > from && f(from, to - from)) return;
    }
}

}  // namespace

bool MenuScroll::IsKeywordEnabled(std::string_view material, std::string_view keyword) {
    bool found = false;
    ForEachKeyword(material,
                   [&](size_t from, size_t n) { return found = material.substr(from, n) == keyword; });
    return found;
}

void MenuScroll::EnableKeyword(std::string& material, std::string_view keyword) {
    if (IsKeywordEnabled(material, keyword)) return;
    material += ' ';
    material += keyword;
}

void MenuScroll::DisableKeyword(std::string& material, std::string_view keyword) {
    size_t start = std::string::npos;
    ForEachKeyword(material, [&](size_t from, size_t n) {
        if (std::string_view(material).substr(from, n) != keyword) return false;
        start = from;
        return true;
    });
    // Takes the space before the keyword too, so "card LUM" becomes "card". The walk starts after
    // a space, so start is at least 1.
    if (start != std::string::npos) material.erase(start - 1, keyword.size() + 1);
}

void MenuScroll::Awake() {
    for (GameObject* k : card) {
        auto* image = k->GetComponent<UIImage>();
        cards.push_back(k->GetComponent<UIRect>());
        // A pointer into the image, so a keyword edit through m changes the card's own material.
        m.push_back(&image->material);
        ids.push_back(image->sprite);
    }
}

void MenuScroll::OnEnable() {
    // Checked at each showing, so a monster unlocked since the last one loses its locked look.
    for (size_t k = 0; k < ids.size(); ++k) {
        if (Unlocked(ids[k]))
            DisableKeyword(*m[k], kLocked);
        else
            EnableKeyword(*m[k], kLocked);
    }
    ShowUnlock();
}

void MenuScroll::ShowUnlock() {
    unlock->SetActive(!Unlocked(ids.at(static_cast<size_t>(index))));
}

// Update hides this arrow at the last card; a step beyond it makes the checked lookup in
// ShowUnlock throw.
void MenuScroll::Next() {
    index += 1;
    ShowUnlock();
}

void MenuScroll::Previous() {
    index -= 1;
    ShowUnlock();
}

void MenuScroll::Update() {
    deltaTime += (world().time().unscaledDeltaTime - deltaTime) * 0.1f;
    // Not a frame rate but the share of the way covered per frame: a steady 1/60 s gives about
    // 0.17.
    fps = deltaTime * 10;

    const auto count = static_cast<int32_t>(cards.size());
    for (int32_t i = 0; i < count; ++i) {
        UIRect& r = *cards[static_cast<size_t>(i)];
        d = i - index;
        c = (d > 0) - (d < 0);
        if (std::abs(d) >= 3) {
            r.anchoredPosition = {static_cast<float>(c) * kFarX, 0};
            r.sizeDelta = {kSideWidth, kSideHeight};
            continue;
        }
        const auto target = static_cast<float>(d * d * c) * kStep;
        r.anchoredPosition = {Mathf::Lerp(r.anchoredPosition.x, target, fps), 0};
        const float w = Mathf::Lerp(r.sizeDelta.x, d == 0 ? kWidth : kSideWidth, kWidthShare);
        const float h = Mathf::Lerp(r.sizeDelta.y, d == 0 ? kHeight : kSideHeight, fps);
        r.sizeDelta = {w, h};
    }

    previous->SetActive(index != 0);
    next->SetActive(index != count - 1);

    const bool near = std::fabs(cards.at(static_cast<size_t>(index))->anchoredPosition.x) < kNear;
    // Colour is set only when nearness flips. A step leaves the new card about 500 away, so the
    // glow goes off, then returns in that card's colour.
    if (glowobj->activeSelf() != near) {
        glowobj->SetActive(near);
        glow->color = CardAnalyzer::GetColor(std::string_view(ids[static_cast<size_t>(index)]));
    }
}

}  // namespace dl
