#include "meta/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl {

void SaveNotice::Awake() {
    // The text sits on a plate of its own, so it reads over whatever the corridor shows.
    text_ = GetComponentInChildren<UIText>(true);
    plate_ = GetComponent<UIImage>();
    if (text_) text_->SetEnabled(false);
    if (plate_) plate_->SetEnabled(false);
}

void SaveNotice::Update() {
    SaveLoad* store = SaveLoad::Instance.get();
    const char* want = nullptr;
    if (store && store->readNoticeLeft > 0) {
        store->readNoticeLeft -= world().time().unscaledDeltaTime;
        want = kReadText;
    } else if (store && store->saveFailing) {
        // What stopped the saves may be gone (space freed, the file let go): the player's next
        // touch or key tries again, so the notice does not outlive its cause until the next save.
        const Input& in = world().input();
        if (in.GetMouseButtonDown() || in.anyKeyDown()) store->saveFailing = !world().prefs().Save();
        if (store->saveFailing) want = kSaveText;
    }
    if (want == shown_ || !text_) return;
    shown_ = want;
    if (want) text_->text = want;
    text_->SetEnabled(want != nullptr);
    if (plate_) plate_->SetEnabled(want != nullptr);
}

}  // namespace dl
