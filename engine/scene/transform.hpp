#pragma once
// Position, rotation and scale of an object relative to its parent. World values are
// derived lazily: a change marks the object and everything below it dirty.
//
// Each root also keeps two version numbers for the tree below it, so what is derived
// from a whole tree (an interface's list of graphics) can tell at a glance whether it is
// still current: the shape version changes when objects, components, activation or child
// order change in the tree, the change version on those and on every move in it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner)
        : owner_(owner), shapeVersion_(++versions_), changeVersion_(versions_) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    void SetPositionAndRotation(Vec3 p, Quat q);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    // Product of the scales up the hierarchy (exact without skewing rotations).
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetForward(Vec3 forward) { SetRotation(LookRotation(forward, kUp)); }
    void SetUp(Vec3 up) { SetRotation(FromToRotation(kUp, up)); }
    void SetRight(Vec3 right) { SetRotation(FromToRotation(kRight, right)); }

    const Mat4& LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const;  // rotation only
    Vec3 InverseTransformDirection(Vec3 d) const;
    Vec3 TransformVector(Vec3 v) const;  // rotation and scale
    Vec3 InverseTransformVector(Vec3 v) const;

    void LookAt(Vec3 target, Vec3 up = kUp);
    void LookAt(const Transform& target, Vec3 up = kUp) { LookAt(target.Position(), up); }
    void Rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vec3 axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void Translate(Vec3 offset, Space relativeTo = Space::Self);

    Transform* Parent() const { return parent_; }
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform& Root();
    const Transform& Root() const;
    bool IsChildOf(const Transform& other) const;  // true for itself too
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // Path of child names below this transform, "A/B/C"; nullptr when not found.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    std::uint64_t ShapeVersion() const { return Root().shapeVersion_; }
    std::uint64_t ChangeVersion() const { return Root().changeVersion_; }
    // Something below the root changed its shape, or only moved or resized.
    void NoteShapeChange();
    void NoteChange();

private:
    friend class GameObject;
    friend class Scene;

    void MarkDirty();
    void UpdateWorld() const;
    std::vector<Transform*>& SiblingList();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};

    mutable bool dirty_ = true;
    mutable Mat4 world_{1.0f};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vec3 lossyScale_{1.0f};

    // Meaningful on roots; numbers are never reused, so a tree's version also differs from
    // any other tree's.
    static inline std::uint64_t versions_ = 0;
    std::uint64_t shapeVersion_;
    std::uint64_t changeVersion_;
};

}  // namespace engine
