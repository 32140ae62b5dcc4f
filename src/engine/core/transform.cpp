/*
 * Keeps a tree of poses, each stored relative to its parent, and derives world values on demand. A
 * change to a local value or to the parent marks the transform and everything below it dirty; the
 * next world read walks up the chain, recomputes what is dirty and caches it. World setters
 * convert their argument into the parent's space and go through the local setters. The tree rests
 * on two rules: a clean transform has clean ancestors, and a parent's child list and the child's
 * parent pointer change together.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/game_object.hpp"

namespace qv {

namespace {
// Brings an angle into 0 up to but not including 360: 450 gives 90, and -90 gives 270. The last
// check is for rounding: -0.000001 + 360 is exactly 360 as a float, which has to become 0.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d = 0.0f;
    return d;
}
}  // namespace

// The rightmost factor acts first, which gives the order z, x, y. ToEuler extracts in the same YXZ
// order, so the two must change together.
glm::quat Transform::Euler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Stopping early is sound because recomputing a child first cleans its parent, so nothing clean
// can sit below a dirty transform.
void Transform::MarkDirty() {
    if (dirty_) return;  // descendants of a dirty transform are dirty already
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    // Clearing the flag first keeps MarkDirty from returning at once, so the direct children are
    // visited even if this transform was already dirty. The other setters do the same.
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    // The matrix built from this quaternion is a pure rotation only at unit length; without
    // normalizing, drift would show up as extra scale.
    localRotation_ = glm::normalize(r);
    dirty_ = false;
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(Euler(d)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // Translation x rotation x scale, written out: the same figures as the three matrices
        // multiplied, without the multiplications by zero.
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        const glm::mat4 local(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                              glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
        if (parent_) {
            // This call has to come first: it refreshes the parent's cached rotation and scale,
            // which the next two lines read directly.
            world_ = parent_->localToWorldMatrix() * local;
            worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
            // A plain product per axis. It leaves out the skew that a rotated child gets under an
            // unevenly scaled parent, which only the matrix holds.
            worldScale_ = parent_->worldScale_ * localScale_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
            worldScale_ = localScale_;
        }
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }
glm::quat Transform::rotation() const {
    // Without a parent the local value is the world value, so the matrix need not be built.
    if (!parent_) return localRotation_;
    localToWorldMatrix();
    return worldRotation_;
}
glm::vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    localToWorldMatrix();
    return worldScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(p, 1.0f)) : p);
}
void Transform::SetRotation(const glm::quat& r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}
glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Euler(d)); }
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
}

// Multiplying on the right turns the object about its own axes; on the left it would turn about
// the parent's.
void Transform::Rotate(const glm::vec3& d) { SetLocalRotation(localRotation_ * Euler(d)); }

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point. With the point at (1,0,0), the z axis and 90 degrees, an
    // object at (2,0,0) has offset (1,0,0), which turns to (0,1,0) and puts it at (1,1,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target at the object's own position gives no direction to normalize, so the rotation stays
    // as it was.
    if (glm::length(dir) < 1e-6f) return;
    // Our forward is +z locally; quatLookAt aims -z, so aim the opposite way.
    SetRotation(glm::quatLookAtRH(-glm::normalize(dir), worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.0f));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Making a descendant the parent would close a loop, and the walks up the chain would never
    // end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world pose and the active state depend on the old parent, so they are read before the
    // link is cut.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(worldPos, 1))
                                 : worldPos;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRot) : worldRot;
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides by the parent's scale with its size kept off zero and its sign put back: world
        // scale 3 under a parent scale of -2 gives 3 / 2 * -1 = -1.5. The small offset makes the
        // sign of a zero scale +1 instead of 0.
        localScale_ = worldScale / glm::max(glm::abs(ps), glm::vec3(1e-6f)) * glm::sign(ps + 1e-12f);
    }
    dirty_ = false;
    MarkDirty();
    owner_.OnParentChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // The index counts positions with this child already taken out: moving A to 1 in A, B, C gives
    // B, A, C. A negative or too large index puts it last.
    s.erase(std::find(s.begin(), s.end(), this));
    const int n = int(s.size());
    if (index < 0 || index > n) index = n;
    s.insert(s.begin() + index, this);
}

// Follows the first child whose name matches at each level and does not go back to try a later one
// of the same name. An empty path returns this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            if (c->owner_.name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself; a null argument gives false.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

}  // namespace qv
