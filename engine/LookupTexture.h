#pragma once
// A colour grade as a 3D lookup table: plain data the front end uploads as a texture. The table is
// made from its grade function on first use, so a run that draws nothing never pays for it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace dl {

class LookupTexture {
public:
    using Grade = Color (*)(Color);

    LookupTexture(std::string name, Grade grade, int size = 32);

    const std::string& name() const { return name_; }
    int size() const { return size_; }
    // size^3 RGB triples, 8 bits each; red runs fastest, then green, then blue.
    const std::vector<uint8_t>& table() const;
    // What the picture gets for c: the table read with trilinear filtering, texel centres at the
    // grid points, as a GPU reads it.
    Color Sample(Color c) const;

private:
    std::string name_;
    Grade grade_;
    int size_;
    mutable std::vector<uint8_t> table_;
};

}  // namespace dl
