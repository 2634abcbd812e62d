#pragma once
// The run's UI: score, best, coins, health, the pause button, the in-run menu, the result screen
// pieces, the tutorial hint, the end screen and the loading screen.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"
#include "engine/UIFocus.h"
#include "run/ResultBoard.h"

namespace dl {

class MenuScript;
class Runner;
class SwipeController;
class World;

namespace content {

// Dims the run's readouts while a monster is on the runner or a hit or a catch shows, so nothing
// lit sits over the fright; they come back as it passes.
class HudDim : public Component {
public:
    const Runner* runner = nullptr;
    std::vector<const GameObject*> catches;  // the hit's flash and the catch's dark
    static constexpr float kDimmed = 0.2f;
    static constexpr float kDimSeconds = 0.15f, kBackSeconds = 0.8f;

    void Start() override;
    void Update() override;
    float level() const { return level_; }

private:
    struct Part {
        Color* color;
        float alpha;  // as authored
    };
    std::vector<Part> parts_;
    float level_ = 1;
};

struct RunHud {
    GameObject* canvas = nullptr;
    GameObject* readouts = nullptr;  // score, best, coins, health and pause, put away at the end
    GameObject* healthPanel = nullptr;
    GameObject* pause = nullptr;
    GameObject* menuPanel = nullptr;
    GameObject* back = nullptr;
    GameObject* shop = nullptr;
    GameObject* restart = nullptr;
    GameObject* menu = nullptr;
    GameObject* ending = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* loading = nullptr;
    std::vector<GameObject*> contin;  // frame, continue offer, bronze, silver, gold
    UIText* score = nullptr;
    UIText* bestScore = nullptr;
    UIText* coins = nullptr;
    UIImage* healthBar = nullptr;
    UIImage* hitEdge = nullptr;
    UIImage* dark = nullptr;
    HudDim* dim = nullptr;
    ResultBoard::Texts lost;                // on the menu panel, shown on the result screen
    ResultBoard::Texts finished;            // on the end screen
    std::vector<UIFocus::Scope> shopFocus;  // the result screen's shop, for keys and the pad
};

// Builds the canvas with every panel in the state a player expects at the start of a run, its
// buttons bound to the runner and the result screen's menu.
RunHud BuildRunHud(World& world, SwipeController& runner, MenuScript& menu);

}  // namespace content
}  // namespace dl
