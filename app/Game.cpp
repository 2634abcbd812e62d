#include "app/Game.h"

#include "content/scenes/Scenes.h"
#include "services/MarketIAP.h"

namespace dl {

Game::Game(IPreferences& prefs) : store_(dispatcher_, prefs), world_(prefs) {
    Services& s = world_.services();
    s.dispatcher = &dispatcher_;
    s.review = &review_;
    s.ads = &ads_;
    s.purchases = &store_;
    content::RegisterScenes(world_);
}

// The coin store's class-wide connection points at this game's store, which goes now.
Game::~Game() {
    MarketIAP::Forget();
}

void Game::Boot() {
    world_.LoadScene(content::kMenuScene);
}

}  // namespace dl
