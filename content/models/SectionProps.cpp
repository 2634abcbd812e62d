#include "content/models/SectionProps.h"

#include <initializer_list>
#include <string>

#include "art/Shapes.h"
#include "content/models/Tiles.h"
#include "engine/Render.h"

namespace dl::content {

namespace {

// clang-format off
constexpr Color kLinen{0.62f, 0.64f, 0.6f, 1}, kBedFrame{0.35f, 0.37f, 0.38f, 1};
constexpr Color kCurtain{0.34f, 0.46f, 0.4f, 1}, kRail{0.45f, 0.45f, 0.44f, 1};
constexpr Color kPipe{0.3f, 0.24f, 0.17f, 1}, kGrate{0.09f, 0.1f, 0.08f, 1};
constexpr Color kLocker{0.22f, 0.3f, 0.36f, 1}, kDesk{0.42f, 0.3f, 0.18f, 1};
constexpr Color kPew{0.26f, 0.15f, 0.09f, 1}, kWax{0.8f, 0.76f, 0.62f, 1};
constexpr Color kFlame{1.0f, 0.62f, 0.25f, 1};
constexpr Color kDeskDark{0.29f, 0.21f, 0.13f, 1};
constexpr Color kPewDark{0.21f, 0.12f, 0.07f, 1};
// clang-format on

// A part of a prop: `in` is how far its middle stands out from the wall, the rest as AddPart has it;
// `copies` of it in a row along the wall, `apart` from each other.
// What stands above the runner's knees keeps close to the wall, so nothing hides a side lane's
// option from the runner in that lane.
struct Part {
    Shape shape;
    Color color;
    Vector3 size;
    float in, y, z;
    int copies = 1;
    float apart = 0;
    Vector3 euler{};
    bool glows = false;
};
using Parts = std::initializer_list<Part>;

// clang-format off
const Parts kBed = {
    {Shape::Box, kBedFrame, {0.8f, 0.12f, 2.0f}, 0.42f, 0.48f, 0},
    {Shape::Box, kLinen, {0.74f, 0.16f, 1.9f}, 0.42f, 0.62f, 0.02f},
    {Shape::Box, kLinen, {0.5f, 0.12f, 0.34f}, 0.42f, 0.76f, -0.72f},
    {Shape::Box, kBedFrame, {0.8f, 0.95f, 0.06f}, 0.42f, 0.7f, -1.0f},
    {Shape::Box, kBedFrame, {0.8f, 0.6f, 0.06f}, 0.42f, 0.54f, 1.0f},
};
const Parts kCurtainOnARail = {
    {Shape::Cylinder, kRail, {0.05f, 2.6f, 0.05f}, 0.14f, 3.5f, 0, 1, 0, {90, 0, 0}},
    {Shape::Box, kCurtain, {0.05f, 2.9f, 2.4f}, 0.12f, 2.03f, 0},
};
const Parts kPipes = {
    {Shape::Cylinder, kPipe, {0.34f, 9.0f, 0.34f}, 0.3f, 3.7f, 0, 1, 0, {90, 0, 0}},
    {Shape::Cylinder, kPipe, {0.2f, 9.0f, 0.2f}, 0.25f, 3.2f, 0, 1, 0, {90, 0, 0}},
    {Shape::Cylinder, kPipe, {0.24f, 3.2f, 0.24f}, 0.3f, 2.1f, 3.2f},
};
const Parts kGrating = {
    {Shape::Box, kGrate, {0.06f, 0.9f, 1.3f}, 0.03f, 0.5f, 0},
    {Shape::Box, kPipe, {0.1f, 0.08f, 1.4f}, 0.06f, 0.95f, 0},
    {Shape::Box, kPipe, {0.1f, 0.08f, 1.4f}, 0.06f, 0.05f, 0},
    {Shape::Box, kPipe, {0.1f, 0.9f, 0.06f}, 0.06f, 0.5f, 0, 3, 0.3f},
};
const Parts kLockers = {
    {Shape::Box, kLocker, {0.36f, 1.9f, 0.56f}, 0.18f, 0.95f, 0, 3, 0.6f},
    // One dark band across the three: their vents.
    {Shape::Box, kGrate, {0.02f, 0.05f, 1.6f}, 0.37f, 1.6f, 0},
};
const Parts kDeskAndChair = {
    {Shape::Box, kDesk, {0.7f, 0.05f, 1.0f}, 0.45f, 0.74f, 0},
    {Shape::Box, kDeskDark, {0.6f, 0.72f, 0.05f}, 0.45f, 0.36f, 0, 2, 0.92f},
    {Shape::Box, kDesk, {0.4f, 0.05f, 0.4f}, 0.95f, 0.45f, 0.1f},
    {Shape::Box, kDesk, {0.05f, 0.45f, 0.4f}, 1.15f, 0.68f, 0.1f},
};
const Parts kPewRow = {
    {Shape::Box, kPew, {0.55f, 0.07f, 2.6f}, 0.5f, 0.45f, 0},
    {Shape::Box, kPew, {0.06f, 0.75f, 2.6f}, 0.22f, 0.8f, 0},
    {Shape::Box, kPewDark, {0.6f, 0.85f, 0.07f}, 0.5f, 0.42f, 0, 2, 2.6f},
};
const Parts kCandles = {
    {Shape::Box, kPew, {0.5f, 1.0f, 0.7f}, 0.3f, 0.5f, 0},
    {Shape::Cylinder, kWax, {0.07f, 0.3f, 0.07f}, 0.28f, 1.15f, 0, 3, 0.21f},
    {Shape::Sphere, kFlame, {0.05f, 0.09f, 0.05f}, 0.28f, 1.36f, 0, 3, 0.21f, {}, true},
};
// clang-format on

// Where a prop stands: against the left (-1) or right (1) wall, at z along the tile. Clear of the
// gate and the door, and of the racked props' places.
struct Placed {
    const char* name;
    const Parts* parts;
    float side, z;
};
// clang-format off
const std::initializer_list<Placed> kDressing[sections::kAll.size()] = {
    {{"Bed", &kBed, -1, 8}, {"Curtain", &kCurtainOnARail, 1, 11}, {"Bed", &kBed, 1, 33}, {"Bed", &kBed, -1, 36}},
    {{"Pipes", &kPipes, -1, 8}, {"Grate", &kGrating, 1, 12}, {"Pipes", &kPipes, 1, 34}, {"Grate", &kGrating, -1, 31}},
    {{"Lockers", &kLockers, -1, 7}, {"Desk", &kDeskAndChair, 1, 11}, {"Desk", &kDeskAndChair, -1, 33},
     {"Lockers", &kLockers, 1, 36}},
    {{"Pew", &kPewRow, -1, 8}, {"Candles", &kCandles, 1, 12}, {"Pew", &kPewRow, 1, 34}, {"Candles", &kCandles, -1, 31}},
};
// clang-format on

}  // namespace

void AddSectionProps(GameObject& root, SectionLook& look) {
    for (size_t s = 0; s < sections::kAll.size(); ++s) {
        for (const Placed& p : kDressing[s]) {
            GameObject& prop = root.AddChild(std::string(sections::kAll[s].name) + p.name);
            prop.transform().SetLocalPosition({p.side * track::kHalfWidth, 0, p.z});
            for (const Part& part : *p.parts)
                for (int c = 0; c < part.copies; ++c) {
                    const float z = part.z + (static_cast<float>(c) - (part.copies - 1) / 2.0f) * part.apart;
                    GameObject& go = AddPart(prop, "Part", part.shape, part.color, part.size,
                                             {-p.side * part.in, part.y, z}, part.euler);
                    if (part.glows) go.GetComponent<MeshRenderer>()->emission = part.color;
                }
            prop.SetActive(false);
            look.dressing[s].push_back({&prop, p.z});
        }
    }
}

}  // namespace dl::content
