/*
 * Points the world's service slots at the game's own members and registers the scenes, so that
 * Boot can load the menu.
 */
#include "app/Game.h"

#include "content/scenes/Scenes.h"

namespace dl {

Game::Game(IPreferences& prefs) : store_(dispatcher_, prefs), world_(prefs) {
    Services& s = world_.services();
    s.dispatcher = &dispatcher_;
    s.review = &review_;
    s.ads = &ads_;
    s.purchases = &store_;
    content::RegisterScenes(world_);
}

void Game::Boot() {
    world_.LoadScene(content::kMenuScene);
}

}  // namespace dl
