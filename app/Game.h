#pragma once
// Composition of the game: the one place that wires the preferences store and the built-in
// services into the engine and registers the scenes.
#include <memory>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalReviewService.h"
#include "platform/local/MainThreadDispatcher.h"

namespace dl {

class Game {
public:
    explicit Game(IPreferences& prefs);
    World& world() { return world_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    LocalReviewService& review() { return review_; }
    LocalAdService& ads() { return ads_; }
    // Loads the menu scene; the first frame follows with the next Step.
    void Boot();

private:
    MainThreadDispatcher dispatcher_;
    LocalReviewService review_{dispatcher_};
    LocalAdService ads_;
    World world_;
};

}  // namespace dl
