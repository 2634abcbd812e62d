#pragma once
// The numbers of a run's end: the score, the best, and "new best" when the run beat it, on the
// result screen of a lost run and on the end screen of a finished level. While either shows, the
// HUD's own readouts are hidden. Presentation only: the runner hands it the numbers.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace dl {

class ResultBoard : public Component {
public:
    struct Texts {
        GameObject* group = nullptr;  // holds the three, hidden until they are filled in
        UIText* score = nullptr;
        UIText* best = nullptr;
        GameObject* newBest = nullptr;
    };
    Texts lost;                      // on the result screen
    Texts finished;                  // on the end screen
    GameObject* readouts = nullptr;  // the HUD's score, best and coins

    ResultBoard() { runsUpdate_ = false; }

    // score: this run's; bestBefore: the best from before it.
    void ShowLost(int score, int bestBefore);
    void ShowFinished(int score, int bestBefore);
    // A continue: back to the run's HUD.
    void Hide();

private:
    void Show(const Texts& t, int score, int bestBefore);
};

}  // namespace dl
