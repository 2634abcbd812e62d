#include "meta/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "meta/SaveLoad.h"

namespace dl {

void SaveNotice::Awake() {
    text_ = GetComponent<UIText>();
    if (text_) text_->SetEnabled(false);
}

void SaveNotice::Update() {
    SaveLoad* store = SaveLoad::Instance.get();
    const char* want = nullptr;
    if (store && store->readNoticeLeft > 0) {
        store->readNoticeLeft -= world().time().unscaledDeltaTime;
        want = kReadText;
    } else if (store && store->saveFailing) {
        want = kSaveText;
    }
    if (want == shown_ || !text_) return;
    shown_ = want;
    if (want) text_->text = want;
    text_->SetEnabled(want != nullptr);
}

}  // namespace dl
