#pragma once
// Captions for the run's sounds, for players who cannot hear them, when the player has switched
// them on: each sound a source starts or a one-shot plays is written as a short line toward the
// side it comes from, left, centre or right of the camera. They sit in a band at the foot of the
// view, under the lane options and far from the task, each for a few seconds; no more than three
// show, the newest in place of the oldest, and one heard again only stays longer.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UI.h"

namespace dl {

class AudioSource;
class Transform;

class Captions : public Component {
public:
    static constexpr size_t kRows = 3;
    static constexpr double kShownFor = 2.5;  // seconds of game time
    // Where a sound is heard from; its side is its place across the listener's view.
    Transform* listener = nullptr;
    // Panels that cover the run (pause, the end, loading): no captions over them.
    std::vector<GameObject*> covers;
    // A row of the band, lowest first: its plate, where the plate sits, and its text.
    struct Row {
        GameObject* plate = nullptr;
        UIRect* rect = nullptr;
        UIText* text = nullptr;
    };
    std::array<Row, kRows> rows{};

    // -1 left, 0 centre, +1 right: the side a point lies on as the listener sees it.
    int SideOf(Vector3 position) const;

    void Awake() override;
    void Update() override;

private:
    struct Shown {
        const char* text = nullptr;
        int side = 0;
        double since = 0, until = -1;
    };
    // How many times each source had been started when last looked at.
    struct Seen {
        const AudioSource* source;
        unsigned plays;
    };
    void Heard(const char* text, Vector3 position, double now);
    void Layout(double now);

    std::array<Shown, kRows> shown_{};
    std::vector<Seen> seen_, next_;
    size_t shots_ = 0;
    bool primed_ = false;
};

namespace content {
// The band of captions on a canvas of its own, named `CaptionBand`, its rows `Caption0`..`Caption2`
// (lowest first). Made before the HUD, so the HUD's panels draw over it.
Captions& AddCaptions(World& world, Transform& listener);
}  // namespace content

}  // namespace dl
