#pragma once
// Composition of the game: the one place that wires the preferences store and the built-in
// services into the engine and registers the scenes.
#include <memory>

#include "engine/Preferences.h"
#include "engine/World.h"
#include "platform/local/LocalAdService.h"
#include "platform/local/LocalReviewService.h"
#include "platform/local/LocalStore.h"
#include "platform/local/MainThreadDispatcher.h"

namespace dl {

class Game {
public:
    explicit Game(IPreferences& prefs);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    World& world() { return world_; }
    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    LocalReviewService& review() { return review_; }
    LocalAdService& ads() { return ads_; }
    LocalStore& store() { return store_; }
    // Loads the menu scene; the first frame follows with the next Step.
    void Boot();

private:
    MainThreadDispatcher dispatcher_;
    LocalReviewService review_{dispatcher_};
    // Before the world, whose components still talk to them while it goes. The network reads the
    // world's clock only inside a frame.
    LocalAdService ads_{dispatcher_, [this] { return world_.time().realtimeSinceStartup; }};
    // What it hands the coin store is kept in the world's services and goes before it.
    LocalStore store_;
    World world_;
};

}  // namespace dl
