#pragma once
// A model drawn as many shapes: "the renderer" of a monster is all of them, shown and hidden as one.
#include <vector>

namespace dl {

class GameObject;
class MeshRenderer;

class ModelView {
public:
    // Every renderer on the object and its children, inactive ones included.
    void Find(GameObject& root);
    bool found() const { return !parts_.empty(); }
    bool visible() const { return visible_; }
    void SetVisible(bool on);

private:
    std::vector<MeshRenderer*> parts_;
    bool visible_ = true;
};

}  // namespace dl
