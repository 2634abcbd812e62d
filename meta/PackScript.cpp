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
    duplicate = Unlocked(picture);
    text->text = duplicate ? "sell" : "collect";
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

    SaveLoad& store = Store();
    if (duplicate)
        // A sale that would overflow the balance is refused and logged by the store.
        static_cast<void>(store.AddCoins(int64_t{choice_.price} * store.gamedata->random / 2));
    else
        store.gamedata->enemy.push_back(drawn());
    store.Save();

    world().audio().PlayClipAtPoint(clip, camSound->position(), 1);
    // Only the medal's own pack uses it up; a pack bought meanwhile leaves it on the result screen.
    if (Runner* runner = Runner::Instance.get(); runner && choice_.medal) runner->CloseContin();
}

const std::string& PackScript::drawn() const {
    return images.at(1)->sprite;
}

}  // namespace dl
