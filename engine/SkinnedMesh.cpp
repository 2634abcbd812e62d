/*
 * Keeps the list of living mesh sources and works out the matrices that carry a sculpted body into
 * its current pose. AddBone stores the inverse of each part's pose at that moment; Palette
 * multiplies the part's present pose by it and blends over animator state changes. All bones must
 * therefore be added while the parts stand in the sculpted pose.
 */
#include "engine/SkinnedMesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace dl {

namespace {
// Built on first call, so a source that is a static object in another file can register whatever
// the order of initialisation.
std::vector<const SkinSource*>& Sources() {
    static std::vector<const SkinSource*> all;
    return all;
}
}  // namespace

SkinSource::SkinSource() {
    Sources().push_back(this);
}

SkinSource::~SkinSource() {
    auto& all = Sources();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<const SkinSource*>& SkinSource::All() {
    return Sources();
}

// Scales first, then turns, then moves: the columns are the turned, scaled axes and the last is
// the position.
Affine Affine::TRS(Vector3 p, Quaternion r, Vector3 s) {
    const Vector3 c0 = r * Vector3{s.x, 0, 0}, c1 = r * Vector3{0, s.y, 0}, c2 = r * Vector3{0, 0, s.z};
    Affine a;
    a.m[0] = c0.x, a.m[1] = c1.x, a.m[2] = c2.x, a.m[3] = p.x;
    a.m[4] = c0.y, a.m[5] = c1.y, a.m[6] = c2.y, a.m[7] = p.y;
    a.m[8] = c0.z, a.m[9] = c1.z, a.m[10] = c2.z, a.m[11] = p.z;
    return a;
}

// The right-hand matrix acts first. The unstored bottom row counts as 0 0 0 1, so only column 3
// adds this matrix's translation.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        const float* a = m + i * 4;
        for (int j = 0; j < 4; ++j)
            r.m[i * 4 + j] = a[0] * o.m[j] + a[1] * o.m[4 + j] + a[2] * o.m[8 + j] + (j == 3 ? a[3] : 0);
    }
    return r;
}

Affine Affine::Inverse() const {
    const float a = m[0], b = m[1], c = m[2], d = m[4], e = m[5], f = m[6], g = m[8], h = m[9], k = m[10];
    const float A = e * k - f * h, B = f * g - d * k, C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    // A flattened matrix yields all zeros instead of infinities; a uniform scale of 0.001
    // (determinant 1e-9) still inverts.
    const float s = std::fabs(det) > 1e-12f ? 1 / det : 0;
    Affine r;
    r.m[0] = A * s, r.m[1] = (c * h - b * k) * s, r.m[2] = (b * f - c * e) * s;
    r.m[4] = B * s, r.m[5] = (a * k - c * g) * s, r.m[6] = (c * d - a * f) * s;
    r.m[8] = C * s, r.m[9] = (b * g - a * h) * s, r.m[10] = (a * e - b * d) * s;
    const Vector3 t = {m[3], m[7], m[11]};
    for (int i = 0; i < 3; ++i)
        r.m[i * 4 + 3] = -(r.m[i * 4] * t.x + r.m[i * 4 + 1] * t.y + r.m[i * 4 + 2] * t.z);
    return r;
}

// Each ancestor multiplies from the left, stopping before this object, whose own placement stays
// out.
Affine SkinnedMesh::PartToBody(const Transform& part) const {
    Affine a;
    for (const Transform* t = &part; t && t != &transform(); t = t->parent())
        a = Affine::TRS(t->localPosition(), t->localRotation(), t->localScale()) * a;
    return a;
}

// The index returned is the bone's place in the palette, twelve floats each.
int SkinnedMesh::AddBone(const Transform& part, const MeshRenderer* region) {
    if (bones_.size() >= kMaxBones) throw std::logic_error("'" + gameObject().name + "' has too many bones");
    bones_.push_back({&part, region, PartToBody(part).Inverse()});
    palette_.resize(bones_.size() * 12);
    from_.resize(bones_.size() * 12);
    return static_cast<int>(bones_.size()) - 1;
}

const float* SkinnedMesh::Palette(double time) {
    if (time == madeAt_) return palette_.data();
    madeAt_ = time;
    const int state = animator ? animator->currentState() : 0;
    if (state != lastState_) {
        // The pose shown last is where the blend starts from; the first pose has none.
        if (lastState_ >= 0) {
            // Copied before the loop overwrites it, so a change in mid-blend starts from the mixed
            // pose without a jump.
            from_ = palette_;
            blendStart_ = time;
        }
        lastState_ = state;
    }
    // A negative start means no blend yet. Halfway, 0.125 s in, ease is 0.5; at 0.0625 s it is
    // about 0.16.
    const float blend =
        blendStart_ < 0 ? 1 : std::clamp(static_cast<float>(time - blendStart_) / kBlendSeconds, 0.0f, 1.0f);
    const float ease = blend * blend * (3 - 2 * blend);
    const float breath =
        breathDepth * std::sin(static_cast<float>(std::fmod(time, static_cast<double>(breathPeriod))) * 2 *
                               Mathf::PI / breathPeriod);
    for (size_t b = 0; b < bones_.size(); ++b) {
        Affine m = PartToBody(*bones_[b].part);
        // The chest swells out and a little up with each breath, about the part's own place.
        if (static_cast<int>(b) == breathBone)
            m = m * Affine::TRS({}, {}, {1 + breath, 1 + breath * 0.4f, 1 + breath});
        // Applied to a vertex first, taking it into the part's frame; an unmoved part gives the
        // identity.
        m = m * bones_[b].bindInverse;
        float* out = palette_.data() + b * 12;
        const float* was = from_.data() + b * 12;
        for (int i = 0; i < 12; ++i) out[i] = ease < 1 ? was[i] + (m.m[i] - was[i]) * ease : m.m[i];
    }
    return palette_.data();
}

float SkinnedMesh::Shown(size_t bone) const {
    const MeshRenderer* r = bones_[bone].region;
    if (!r) return 1;
    return r->enabled() && r->gameObject().activeInHierarchy() ? r->color.a : 0;
}

// One bone without a region is enough for true; no bones gives false.
bool SkinnedMesh::AnyShown() const {
    for (size_t b = 0; b < bones_.size(); ++b)
        if (Shown(b) > 0.004f) return true;
    return false;
}

}  // namespace dl
