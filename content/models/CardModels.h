#pragma once
// What each card picture shows: the monster's own model standing before a frame in its rarity
// colour, kept as hidden objects of the scene that nothing plays. The window renders each once
// into the card picture of the same name; headless, they are only there.
namespace dl {

class World;

namespace content {

// The prefix of each model's object name; the rest is the monster id that names the picture.
constexpr const char* kCardModelPrefix = "CardModel_";

// An inactive root "CardModels" with one model per card picture.
void AddCardModels(World& world);

}  // namespace content
}  // namespace dl
