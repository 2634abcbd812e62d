#pragma once
// Word-phrase tasks: 30 phrases in 10 groups of 3, from plain to convoluted wording. The group that
// matches the complexity is the likeliest, and groups farther from it less likely.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "corridor/IGenerator.h"
#include "engine/Random.h"

namespace dl {

class TextGenerator : public IGenerator {
public:
    // Draws from the shared generator, world().random() in a scene.
    explicit TextGenerator(Random& random);

    GameType gameType() const override { return GameType::Text; }
    const LanePattern* direction() const override { return direction_; }
    void SetDirection(const LanePattern* d) override { direction_ = d; }
    const std::optional<std::string>& correctText() const override { return correctText_; }
    void SetCorrectText(std::optional<std::string> t) override { correctText_ = std::move(t); }
    // Phrases have no lane options: null unless someone writes an array.
    const LaneTexts* text() const override { return text_.get(); }
    void SetText(const LaneTexts& t) override;
    void Generate(int complexity) override;

    // Phrase and its pattern, in table order; the draw addresses entries by position, and the
    // pattern stored here is the very array handed out as direction.
    const std::vector<std::pair<std::string, LanePattern>> scheme;

private:
    Random& random_;
    // Group weights, rewritten in full by every task.
    std::array<int32_t, 10> probability{};
    const LanePattern* direction_ = nullptr;
    std::optional<std::string> correctText_;
    std::unique_ptr<LaneTexts> text_;
};

}  // namespace dl
