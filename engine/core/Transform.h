#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Position, rotation and scale of a game object and its place in the hierarchy.
// Every game object has exactly one, created with it; it cannot be removed.
// World values are computed from the parent chain on demand (no cached matrices).
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = rotation.normalized();
        TouchShape();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        TouchShape();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        TouchShape();
    }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the chain (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }
    void Rotate(Vector3 localEulerDegrees) {
        SetLocalRotation(localRotation_ * Quaternion::Euler(localEulerDegrees));
    }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    Ref<Transform> parent() const { return Ref<Transform>(parent_); }
    // worldPositionStays keeps the world position, rotation and (approximately) scale;
    // otherwise the local values are kept. A parent inside this hierarchy is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true) {
        SetParent(parent.Get(), worldPositionStays);
    }
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for a bad index.
    Transform& GetChild(int index) const;
    // Child by name, or by a path of names "Panel/Button"; null when missing.
    Ref<Transform> Find(std::string_view path) const;
    void DetachChildren();

    // Position among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A fresh number from one counter each time this transform's local values or parent
    // change, so a cache of world values (colliders) can tell whether anything moved.
    std::uint64_t changeStamp() const { return changeStamp_; }
    // The newest change stamp from here up to the root: it grows when this transform or any
    // parent moves, turns, scales or is re-parented.
    std::uint64_t chainChangeStamp() const;

private:
    friend class World;
    friend class GameObject;

    void Touch() { changeStamp_ = ++lastChangeStamp_; }
    // After the rotation or scale changed: whether points only move by the local position here.
    // Most transforms (pools, rooms, scene roots) neither rotate nor scale; for them the full
    // rotate-and-scale formula gives the same point, so world positions of the many coins and
    // packs under them skip the quaternion maths, and the test is made once, not every step.
    void TouchShape() {
        onlyOffsets_ = localRotation_ == Quaternion::identity() && localScale_ == Vector3::one();
        Touch();
    }

    static inline std::uint64_t lastChangeStamp_ = 0;
    std::uint64_t changeStamp_ = 0;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    bool onlyOffsets_ = true; // identity rotation and unit scale
    Transform* parent_ = nullptr;      // kept consistent by the world
    std::vector<Transform*> children_; // sibling order
};

} // namespace Engine
