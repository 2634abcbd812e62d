/*
 * Fills the frame's draw lists by walking the object tree depth first from its roots. Each
 * object's matrix is its parent's times its own local one, so a parent has to be handled before
 * its children.
 */
#include "platform/sdl/FrameCollector.h"

namespace dl::sdl {

void FrameCollector::Collect(const World& world) {
    meshes_.clear();
    texts_.clear();
    lights_.clear();
    ui_.clear();
    const Mat4 identity;
    for (const auto& o : world.objects())
        if (!o->transform().parent()) Visit(*o, identity);
}

void FrameCollector::Visit(const GameObject& go, const Mat4& parent) {
    // Returning here also skips the children, so nothing below an inactive or dying object is
    // listed.
    if (!go.activeInHierarchy() || go.pendingDestroy()) return;
    const Transform& t = go.transform();
    const Mat4 world = parent * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    UIItem item{nullptr, nullptr, nullptr};
    for (const auto& c : go.components()) {
        const Component* comp = c.get();
        if (!c->enabled()) {
            if (auto* l = dynamic_cast<const Light*>(comp)) lights_.push_back({l, world.column(3), 0});
            continue;
        }
        if (auto* m = dynamic_cast<const MeshRenderer*>(comp))
            meshes_.push_back({m, world});
        else if (auto* tm = dynamic_cast<const TextMesh*>(comp))
            texts_.push_back({tm, world});
        else if (auto* l = dynamic_cast<const Light*>(comp))
            lights_.push_back({l, world.column(3), l->intensity});
        else if (auto* r = dynamic_cast<const UIRect*>(comp))
            item.rect = r;
        else if (auto* img = dynamic_cast<const UIImage*>(comp))
            item.image = img;
        else if (auto* txt = dynamic_cast<const UIText*>(comp))
            item.text = txt;
    }
    // A rect with neither image nor text draws nothing, yet its children are still visited below.
    if (item.rect && (item.image || item.text)) ui_.push_back(item);
    for (const Transform* ch : t.children()) Visit(ch->gameObject(), world);
}

}  // namespace dl::sdl
