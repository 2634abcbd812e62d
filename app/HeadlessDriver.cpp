#include "app/HeadlessDriver.h"

#include <ostream>

#include "app/Game.h"
#include "app/Options.h"

namespace dl {

int RunHeadless(Game& game, const Options& opt, std::ostream&, std::ostream& err) {
    World& world = game.world();
    world.log().SetSink([&err](std::string_view line) { err << line << "\n"; });
    if (opt.seed) world.random().Seed(*opt.seed);
    game.Boot();
    for (long long f = 0; !world.application().quitRequested && (opt.frames < 0 || f < opt.frames); ++f)
        world.Step();
    return 0;
}

}  // namespace dl
