/*
 * Fills one of two sets of result texts, then swaps its group with the HUD readouts; Hide swaps
 * back after a lost run.
 */
#include "run/ResultBoard.h"

#include <algorithm>
#include <string>

namespace dl {

void ResultBoard::Show(const Texts& t, int score, int bestBefore) {
    if (t.score) t.score->text = std::to_string(score);
    // bestBefore excludes this run: 50 after 40 shows "best 50", while a tie is no new best.
    if (t.best) t.best->text = "best " + std::to_string(std::max(score, bestBefore));
    if (t.newBest) t.newBest->SetActive(score > bestBefore);
    if (t.group) t.group->SetActive(true);
    if (readouts) readouts->SetActive(false);
}

void ResultBoard::ShowLost(int score, int bestBefore) {
    Show(lost, score, bestBefore);
}

void ResultBoard::ShowFinished(int score, int bestBefore) {
    Show(finished, score, bestBefore);
}

void ResultBoard::Hide() {
    if (lost.group) lost.group->SetActive(false);
    if (readouts) readouts->SetActive(true);
}

}  // namespace dl
