/*
 * Gathers the renderers under one root and switches them together; until Find has run, SetVisible
 * changes only the flag.
 */
#include "monsters/ModelView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace dl {

void ModelView::Find(GameObject& root) {
    parts_.clear();
    root.GetComponentsInChildren(parts_, true);
    if (parts_.empty()) throw std::logic_error("'" + root.name + "' has no renderer");
    // The first renderer's state stands for the whole set.
    visible_ = parts_.front()->visible();
}

void ModelView::SetVisible(bool on) {
    visible_ = on;
    for (MeshRenderer* r : parts_) r->SetVisible(on);
}

}  // namespace dl
