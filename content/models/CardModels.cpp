/*
 * Builds a hidden monster model with a framed backing for each card picture. AddCardModels makes
 * the inactive root, and AddModel runs each monster's recipe under it. The recipe has to come
 * first, because Measure sizes the frame from the parts it adds.
 */
#include "content/models/CardModels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Shapes.h"
#include "engine/Render.h"
#include "engine/World.h"
#include "monsters/CardAnalyzer.h"
#include "monsters/Cards.h"
#include "monsters/Kinds.h"

namespace dl::content {

namespace {

constexpr float kAspect = 500.0f / 675.0f;  // width over height, as the cards are drawn
constexpr Color kInside{0.07f, 0.055f, 0.065f, 1};
constexpr Color kNone{0, 0, 0, 1};

// Starts inside out, so the first part measured replaces both corners.
struct Bounds {
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};

// Wide enough for every part, turned or not.
Bounds Measure(GameObject& model) {
    Bounds b;
    std::vector<MeshRenderer*> parts;
    model.GetComponentsInChildren(parts, true);
    for (MeshRenderer* m : parts) {
        const Transform& t = m->transform();
        const Vector3 s = t.lossyScale();
        // A mirrored part has a negative scale: its size drops the sign, while its offset below
        // keeps it.
        const Vector3 size{std::fabs(m->size.x * s.x), std::fabs(m->size.y * s.y),
                           std::fabs(m->size.z * s.z)};
        const float reach = std::max({size.x, size.y, size.z}) * 0.5f;
        const Vector3 c =
            t.position() + t.rotation() * Vector3{m->offset.x * s.x, m->offset.y * s.y, m->offset.z * s.z};
        const Vector3 half = t.eulerAngles() == Vector3{} ? size * 0.5f : Vector3{reach, reach, reach};
        b.lo = {std::min(b.lo.x, c.x - half.x), std::min(b.lo.y, c.y - half.y),
                std::min(b.lo.z, c.z - half.z)};
        b.hi = {std::max(b.hi.x, c.x + half.x), std::max(b.hi.y, c.y + half.y),
                std::max(b.hi.z, c.z + half.z)};
    }
    return b;
}

void AddModel(GameObject& root, const std::string& id) {
    GameObject& card = root.AddChild(kCardModelPrefix + id);
    GameObject& monster = card.AddChild("Monster");
    if (const Prefab* p = MonsterTemplate(id)) p->recipe(monster);

    // The frame is sized to the model, with room below it for the name.
    const Bounds b = Measure(monster);
    const float w = b.hi.x - b.lo.x, h = b.hi.y - b.lo.y;
    // Takes the model's height or the height its width needs at card proportions, whichever is
    // larger, plus a quarter. A model 2 wide and 2 tall needs 2.7, giving a frame 3.375 high and
    // 2.5 wide.
    const float height = std::max(h, w / kAspect) * 1.25f;
    const float width = height * kAspect;
    const float border = width * 0.05f;
    // Lowered by 5% of the frame's height, so a model limited by height has 15% of the frame below
    // it and 5% above.
    const Vector3 centre{(b.lo.x + b.hi.x) / 2, (b.lo.y + b.hi.y) / 2 - height * 0.05f, b.lo.z - 0.4f};
    const Color rarity = CardAnalyzer::GetColor(std::string_view(id));
    AddPart(card, "Frame", Shape::Quad, kNone, {width, height, 1}, centre)
        .GetComponent<MeshRenderer>()
        ->emission = rarity;
    // Lies 0.05 nearer the model than Frame, so just the border shows the rarity colour.
    AddPart(card, "Inside", Shape::Quad, kNone, {width - 2 * border, height - 2 * border, 1},
            centre + Vector3{0, 0, 0.05f})
        .GetComponent<MeshRenderer>()
        ->emission = kInside;
}

}  // namespace

void AddCardModels(World& world) {
    GameObject& root = world.CreateObject("CardModels");
    // Never shown, so none of the monsters' parts ever wakes: no colliders, no sounds, no steps.
    root.SetActive(false);
    for (const std::string& id : CardPictures()) AddModel(root, id);
}

}  // namespace dl::content
