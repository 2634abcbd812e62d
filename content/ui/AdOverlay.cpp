/*
 * Draws the advert that the world's ad service reports, and hands taps back to it. Build lays out
 * the widgets once and leaves the panel hidden, Start looks the service up as an IAdScreen, and
 * Update polls it and copies what changed into the widgets, calling Fill when the advert differs
 * from the one last drawn. The shown fields hold what is on screen, so text is rewritten only on a
 * change.
 */
#include "content/ui/AdOverlay.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "art/Palette.h"
#include "content/ui/Widgets.h"
#include "engine/World.h"
#include "monsters/CardAnalyzer.h"
#include "monsters/Kinds.h"

namespace dl::content {

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f}, kTopRight{1, 1};

// Picked by creative number modulo the count: creative 5 with these four lines gives index 1.
constexpr std::array<const char*, 4> kLines = {
    "Read the task. Pick a lane. Do not look back.",
    "It is already behind you. Play Dread Lanes.",
    "Open a pack tonight. Meet it tomorrow.",
    "Four thousand units to the exit. Can you make it?",
};

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

AdOverlay& AdOverlay::Build(World& world) {
    using namespace ui;
    namespace pal = palette;
    GameObject& canvas = Canvas(world, "AdCanvas");
    // On the canvas, not the panel, so hiding the panel does not deactivate the object whose
    // Update must show it again.
    auto* overlay = canvas.AddComponent<AdOverlay>();

    GameObject& panel = Cover(canvas, "AdPanel", pal::kAdBackground);
    overlay->panel = &panel;
    Text(panel, "AdBadge", "ADVERTISEMENT", {0.5f, 1}, {0, -90}, {600, 60}, 36, pal::kUiText);
    GameObject& card = Button(panel, "AdCard", "", kCentre, {0, 160}, {620, 860}, pal::kUiBronze, [overlay] {
        if (overlay->screen_) overlay->screen_->clickAd();
    });
    overlay->card = card.GetComponent<UIImage>();
    GameObject& face = Image(card, "AdCardFace", kCentre, {0, 40}, {560, 660}, pal::kUiPanel);
    // Face and eyes take no taps, so a tap on them falls to the card's button.
    face.GetComponent<UIImage>()->raycastTarget = false;
    // Two eyes in the dark, where the card's picture goes.
    for (float x : {-80.0f, 80.0f})
        Image(face, "AdCardEye", kCentre, {x, 60}, {90, 34}, pal::kEyeGlow)
            .GetComponent<UIImage>()
            ->raycastTarget = false;
    // Dark ink: the card's frame is in its rarity's metal.
    overlay->cardName = &Text(card, "AdCardName", "", {0.5f, 0}, {0, 90}, {580, 110}, 80, pal::kUiInk);
    for (Transform* child : card.transform().children())
        if (auto* label = child->gameObject().GetComponent<UIText>()) label->color = pal::kUiInk;
    overlay->line = &Text(panel, "AdLine", "", kCentre, {0, -440}, {1000, 120}, 46, pal::kUiText);
    overlay->countdown = &Text(panel, "AdCountdown", "", kCentre, {0, -640}, {800, 100}, 64, pal::kUiText);
    overlay->close =
        &Button(panel, "AdClose", "X", kTopRight, {-100, -100}, {130, 130}, pal::kUiButtonQuiet, [overlay] {
            if (overlay->screen_) overlay->screen_->closeAd();
        });
    panel.SetActive(false);
    return *overlay;
}

void AdOverlay::Start() {
    // Null when there is no ad service or it is not an IAdScreen, hence the check before each use.
    screen_ = dynamic_cast<IAdScreen*>(world().services().ads);
    // Room for the longest countdown, so a ticking clock never allocates.
    countdown->text.reserve(32);
}

void AdOverlay::Fill(const AdShowing& s) {
    const std::string_view id = MonsterIds()[static_cast<size_t>(s.creative) % MonsterIds().size()];
    card->color = CardAnalyzer::GetColor(id);
    cardName->text = Upper(id);
    line->text = kLines[static_cast<size_t>(s.creative) % kLines.size()];
    shownType_ = s.adType;
    shownCreative_ = s.creative;
    // No count from zero up equals -1, so Update rewrites the countdown, whose wording depends on
    // the advert's type.
    shownSeconds_ = -1;
}

void AdOverlay::Update() {
    const AdShowing s = screen_ ? screen_->showing() : AdShowing{};
    const bool on = s.adType != 0;
    if (panel->activeSelf() != on) panel->SetActive(on);
    if (!on) {
        // Forgetting the type makes the next advert refill, even when it repeats the last
        // creative.
        shownType_ = 0;
        return;
    }
    if (s.adType != shownType_ || s.creative != shownCreative_) Fill(s);
    // Rounded up: 4.2 seconds left reads 5, and 0 comes only once the time has run out.
    const int seconds = static_cast<int>(std::ceil(s.secondsLeft));
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        const bool rewarded = s.adType == AdType::RewardedVideo;
        // At most 10 characters here and 11 for an int, within the 32 reserved in Start.
        countdown->text.assign(rewarded ? "Reward in " : seconds > 0 ? "Close in " : "");
        if (seconds > 0) {
            char digits[16];
            const int n = std::snprintf(digits, sizeof digits, "%d", seconds);
            countdown->text.append(digits, static_cast<size_t>(n));
        }
    }
    if (close->activeSelf() != s.closable) close->SetActive(s.closable);
}

}  // namespace dl::content
