#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "app/SaveTool.h"
#include "engine/PostProcessing.h"
#include "engine/Preferences.h"
#include "platform/storage/SqlitePreferences.h"
#ifdef DL_WITH_WINDOW
#include "app/WindowRun.h"
#endif

using namespace dl;

int main(int argc, char** argv) {
    Options opt;
    try {
        opt = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "dreadlanes: " << e.what() << "\n";
        return 2;
    }
    if (opt.help) {
        std::cout << UsageText();
        return 0;
    }

    std::unique_ptr<IPreferences> prefs;
    if (opt.memoryPrefs) {
        prefs = std::make_unique<MemoryPreferences>();
    } else {
        std::string error;
        auto sql = SqlitePreferences::Open(
            opt.dataDir.empty() ? SqlitePreferences::DefaultDir() : opt.dataDir, &error);
        if (!sql) {
            std::cerr << "dreadlanes: " << error << "\n";
            return 1;
        }
        prefs = std::move(sql);
    }
    if (!opt.saveCommand.empty())
        return RunSaveTool(opt.saveCommand[1], *prefs, std::cin, std::cout, std::cerr);

    if (opt.reducedEffects) {
        prefs->SetInt(PostProcessing::kReducedEffectsKey, *opt.reducedEffects ? 1 : 0);
        prefs->Save();
    }
    Game game(*prefs);
    if (opt.headless) return RunHeadless(game, opt, std::cout, std::cerr);
#ifdef DL_WITH_WINDOW
    return RunWindow(game, opt);
#else
    std::cerr << "dreadlanes: built without a window; use --headless\n";
    return 2;
#endif
}
