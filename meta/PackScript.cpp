#include "meta/PackScript.h"

#include <algorithm>
#include <stdexcept>

#include "corridor/Runner.h"
#include "engine/GameObject.h"
#include "engine/UIShine.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl {

namespace {

constexpr float kShineSeconds = 2;
constexpr float kRevealSeconds = 1.5f;

SaveLoad& Store() {
    SaveLoad* store = SaveLoad::Instance.get();
    if (!store) throw std::logic_error("pack screen: no save store");
    return *store;
}

bool Unlocked(const std::string& id) {
    const auto& enemy = Store().gamedata->enemy;
    return std::find(enemy.begin(), enemy.end(), id) != enemy.end();
}

}  // namespace

int32_t LastPackPrice::Of(const World& world) {
    const LastPackPrice* last = world.FindObjectOfType<LastPackPrice>();
    return last ? last->price : 0;
}

void LastPackPrice::Set(World& world, int32_t price) {
    LastPackPrice* last = world.FindObjectOfType<LastPackPrice>();
    // Kept on the save store's object, which outlives every scene already.
    if (!last) last = Store().gameObject().AddComponent<LastPackPrice>();
    last->price = price;
}

void PackScript::Awake() {
    unpack = open->GetComponent<UITransition>();
    closed = false;
    images = {glow->GetComponent<UIImage>(), open->GetComponent<UIImage>(), shine->GetComponent<UIImage>()};
}

void PackScript::OnEnable() {
    shine->GetComponent<UIShine>()->duration = kShineSeconds;
    unpack->duration = kRevealSeconds;
    glow->SetActive(false);
    open->SetActive(true);
    shine->SetActive(false);
    close->SetActive(false);
    unpack->Show();
    closed = false;

    const std::string& picture =
        sprites.at(static_cast<size_t>(world().random().Range(choice_.start, choice_.end)));
    images[2]->sprite = picture;
    images[1]->sprite = picture;
    images[0]->color = choice_.color;
    unpack->dissolveColor = choice_.color;
    SaveLoad& store = Store();
    // A card an earlier scene's screen left owed is the player's before this one is drawn against
    // the record; this screen's own earlier draw is replaced instead.
    if (!owing_) static_cast<void>(store.GrantLeftOwed());
    duplicate = Unlocked(picture);
    text->text = duplicate ? "sell" : "collect";
    // Owed from the reveal on, saved with the payment, so no ending of the game loses it.
    store.Owe({picture, choice_.price});
    owing_ = true;
}

void PackScript::Update() {
    if (!closed) {
        // Nothing to press until the card is fully shown, so a card is settled once.
        if (unpack->factor >= 1) {
            glow->SetActive(true);
            shine->SetActive(true);
            close->SetActive(true);
            dup->SetActive(duplicate);
        }
    } else if (unpack->factor <= 0) {
        gameObject().SetActive(false);
        loot->SetActive(true);
    }
}

void PackScript::OnDisable() {
    glow->SetActive(false);
    open->SetActive(false);
    shine->SetActive(false);
    dup->SetActive(false);
    unpack->factor = 0;
}

void PackScript::Open(const PackChoice& choice) {
    choice_ = choice;
    // A new pack: a card this screen still owes from one hidden before it closed is granted first.
    owing_ = false;
    gameObject().SetActive(true);
}

bool PackScript::showing() const {
    return gameObject().activeSelf();
}

void PackScript::Close() {
    shine->SetActive(false);
    glow->SetActive(false);
    close->SetActive(false);
    closed = true;
    unpack->Hide();

    // Settled once, however often the control is pressed.
    if (owing_) Store().Settle({drawn(), choice_.price});
    owing_ = false;

    world().audio().PlayClipAtPoint(clip, camSound->position(), 1);
    // Only the medal's own pack uses it up; a pack bought meanwhile leaves it on the result screen.
    if (Runner* runner = Runner::Instance.get(); runner && choice_.medal) runner->CloseContin();
}

const std::string& PackScript::drawn() const {
    return images.at(1)->sprite;
}

}  // namespace dl
