/*
 * Carries one run from the command line to the exit code. Options that only print or work on the
 * save return early; otherwise the preferences are opened, the game is built on them, and the
 * headless or window run takes over. With stored preferences, the storage thread's reports are
 * queued to the game during the run, and a last flush decides whether the exit code may stay 0.
 */
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "app/SaveTool.h"
#include "app/ServiceOptions.h"
#include "app/WindowLink.h"
#include "app/WindowRun.h"
#include "engine/PostProcessing.h"
#include "engine/PrefKeys.h"
#include "engine/Preferences.h"
#include "meta/SaveLoad.h"
#include "platform/storage/SqlitePreferences.h"

using namespace dl;

namespace {

// The storage thread's reports reach the game the way every other thread's do: through the
// main-thread dispatcher, in a later frame.
void ReportToGame(SqlitePreferences& sql, Game& game) {
    // Both handlers keep plain pointers into the game, so they may stay set only while it lives.
    MainThreadDispatcher* to = &game.dispatcher();
    World* world = &game.world();
    sql.SetErrorHandler([to, world](std::string_view why) {
        // The text is copied because the task runs later, when the view may no longer be valid.
        to->Enqueue(std::make_shared<const std::function<void()>>([world, line = std::string(why)] {
            if (SaveLoad* store = SaveLoad::Instance.get())
                store->StorageFailed(line);
            else
                world->log().Error("save: " + line);
        }));
    });
    sql.SetRecoveryHandler([to] {
        to->Enqueue(std::make_shared<const std::function<void()>>([] {
            if (SaveLoad* store = SaveLoad::Instance.get()) store->StorageRecovered();
        }));
    });
}

void StopReporting(SqlitePreferences& sql) {
    sql.SetErrorHandler(nullptr);
    sql.SetRecoveryHandler(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed) {
        std::cerr << "dreadlanes: " << parsed.error << "\n";
        return 2;
    }
    const Options& opt = *parsed.value;
    if (opt.help) {
        std::cout << UsageText();
        return 0;
    }
    if (opt.version) {
        std::cout << "dreadlanes " DL_VERSION "\n";
        return 0;
    }
    // Looked up only by what keeps its data on disk.
    auto dataDir = [&opt] { return opt.dataDir.empty() ? SqlitePreferences::DefaultDir() : opt.dataDir; };
    if (!opt.saveCommand.empty())
        return RunSaveCommand(opt.saveCommand[1], dataDir(), std::cin, std::cout, std::cerr);
    // Asked before the store is opened, so a process that ends here has neither opened it nor
    // built a game.
    if (!opt.headless) {
        if (auto code = WindowElsewhere(argv, std::cerr)) return *code;
    }

    std::unique_ptr<IPreferences> prefs;
    // Does not own the store; null with memory preferences, which skips the reporting and the last
    // flush.
    SqlitePreferences* sql = nullptr;
    if (opt.memoryPrefs) {
        prefs = std::make_unique<MemoryPreferences>();
    } else {
        SqlitePreferences::Refusal refusal;
        auto opened = SqlitePreferences::Open(dataDir(), {}, &refusal);
        if (!opened) {
            TellStartFailure(opt, opened.error, std::cerr);
            return refusal == SqlitePreferences::Refusal::Folder ? 2 : 1;
        }
        sql = opened.value->get();
        prefs = std::move(*opened.value);
    }

    // When the option was not given, the stored choice is left alone.
    if (opt.reducedEffects) {
        prefs->SetInt(keys::kReducedEffects, *opt.reducedEffects ? 1 : 0);
        static_cast<void>(prefs->Save());  // a failure is told by the store, and retried with the next save
    }
    // Declared after the preferences it refers to, so it is destroyed before them.
    Game game(*prefs);
    if (sql) ReportToGame(*sql, game);
    ApplyServiceOptions(game, opt);
    int code = opt.headless ? RunHeadless(game, opt, std::cout, std::cerr) : RunWindow(game, opt);
    // The run ended with its quit, whose save must reach the disk before the process goes.
    if (sql) {
        const bool saved = sql->Flush();
        StopReporting(*sql);
        if (!saved) {
            std::cerr << "dreadlanes: progress was not saved: " << sql->lastError() << "\n";
            // A run that already failed keeps its own code: 2 stays 2, and only 0 becomes 1.
            if (code == 0) code = 1;
        }
    }
    return code;
}
