/*
 * Stores position, rotation and scale relative to the parent and works out world values by
 * recursing up the parent chain. World setters go the other way: they convert the given value into
 * the parent's space and store the result as a local one. Changes to local values are stamped, so
 * caches can notice movement. The world object does the re-linking of parents and owns the sibling
 * lists that the index methods reorder.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

float SafeDivide(float value, float by) {
    // An axis scaled to zero has no inverse; returning 0 keeps infinities and NaNs out of local
    // values.
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 SafeDivide(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

} // namespace

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scale first, then rotation, then offset. With no rotation, position x 1 and scale 2, local x
    // 3 becomes 1 + 2 * 3 = 7.
    const Vector3 inParent = onlyOffsets_ ? localPosition_ + localPoint
                                 : localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // Undoes the chain from the root down, so the ancestors' transforms are gone before this one's
    // is removed in reverse order: offset, rotation, scale. World x 7 from the example above gives
    // (7 - 1) / 2 = 3.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    if (onlyOffsets_) return inParent - localPosition_;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(rotation()) * worldDirection;
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    Touch();
}

Quaternion Transform::rotation() const {
    // Normalising at each level stops rounding errors from building up along a deep chain.
    return parent_ != nullptr ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    localRotation_ = parent_ != nullptr ? (Quaternion::Inverse(parent_->rotation()) * rotation).normalized()
                                        : rotation.normalized();
    TouchShape();
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - position();
    // With the target practically at this position there is no direction to face, so the rotation
    // is kept.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf also counts the transform itself, so this refuses self-parenting as well as a
    // cycle through a descendant.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("cannot parent '" + gameObject().name + "' under its own hierarchy");
        return;
    }
    // The world values must be read before Reparent, because they are computed through the old
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    World& world = gameObject().world();
    world.Reparent(*this, parent);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 2 under a parent whose world scale is 4 is stored as 0.5.
        localScale_ = parent != nullptr ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
        TouchShape();
    }
    world.RefreshHierarchy(gameObject());
}

std::uint64_t Transform::chainChangeStamp() const {
    // Moving a parent stamps only the parent, so the whole chain has to be checked: stamps 5 here,
    // 9 on the parent and 3 on the root give 9.
    std::uint64_t newest = changeStamp_;
    for (const Transform* at = parent_; at != nullptr; at = at->parent_)
        newest = std::max(newest, at->changeStamp_);
    return newest;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr)
        at = at->parent_;
    return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("child index " + std::to_string(index) + " out of range on '" + name() + "'");
    }
    return *children_[static_cast<std::size_t>(index)];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* at = this;
    // Takes one name per pass: "Panel/Button" looks for Panel among the children, then Button
    // among Panel's. The first sibling with a matching name is followed, with no return to later
    // ones of the same name. An empty path yields this transform.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            if (child->gameObject().name == segment) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return {};
        at = next;
    }
    return Ref<Transform>(const_cast<Transform*>(at));
}

void Transform::DetachChildren() {
    // Iterates over a copy because re-parenting changes children_ during the loop.
    const std::vector<Transform*> children = children_;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = gameObject().world().SiblingsOf(*this);
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = gameObject().world().SiblingsOf(*this);
    std::erase(siblings, this);
    // The index counts positions after this transform has been taken out: moving A to 2 in A, B,
    // C, D gives B, C, A, D. SetAsLastSibling relies on the clamp, as it passes the size from
    // before the removal.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(gameObject().world().SiblingsOf(*this).size()));
}

} // namespace Engine
