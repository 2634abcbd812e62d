/*
 * Enabling checks the list first, so a repeated call adds no duplicate; disabling an absent
 * keyword changes nothing, and the others keep their order.
 */
#include "engine/MeshRenderer.h"

#include <algorithm>

namespace dl {

void MeshRenderer::EnableKeyword(std::string_view k) {
    if (!IsKeywordEnabled(k)) keywords_.emplace_back(k);
}

void MeshRenderer::DisableKeyword(std::string_view k) {
    keywords_.erase(std::remove(keywords_.begin(), keywords_.end(), k), keywords_.end());
}

bool MeshRenderer::IsKeywordEnabled(std::string_view k) const {
    return std::find(keywords_.begin(), keywords_.end(), k) != keywords_.end();
}

}  // namespace dl
