/*
 * Keeps local position, rotation and scale as the stored values and works out world values from
 * them on demand. Local setters store the value, mark the subtree dirty and raise the root's
 * change version; world setters first convert through the parent, then call the local ones. World
 * getters go through UpdateWorld, which brings the ancestors up to date before the transform
 * itself. Reparenting and reordering edit the parent's child list, or the scene's root list, and
 * raise the root's shape version as well.
 */
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty already: cleaning one cleans its parent first.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    // Applied right to left: scale, then rotate, then translate, so an object's own scale does not
    // stretch its offset from the parent.
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    if (parent_) {
        // The parent must be current before its values are read below; the recursion ends at the
        // first clean ancestor or at the root.
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        // Normalizing keeps rounding errors from building up down a deep hierarchy.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        // Multiplied axis by axis, whatever the rotations: parent (2, 1, 1) and child (3, 1, 1)
        // give (6, 1, 1) even when the child is turned.
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
    NoteChange();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
    NoteChange();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
    NoteChange();
}

Vec3 Transform::LocalEulerAngles() const {
    return engine::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(Vec3 degrees) {
    SetLocalRotation(Euler(degrees));
}

Vec3 Transform::Position() const {
    UpdateWorld();
    return Vec3(world_[3]);
}

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quat q) {
    // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::EulerAngles() const {
    return engine::EulerAngles(Rotation());
}
void Transform::SetEulerAngles(Vec3 degrees) {
    SetRotation(Euler(degrees));
}

Vec3 Transform::LossyScale() const {
    UpdateWorld();
    return lossyScale_;
}

const Mat4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    // With w = 1 the matrix's translation applies; the vector versions below pass w = 0 to drop
    // it.
    return Vec3(LocalToWorldMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    return Vec3(WorldToLocalMatrix() * Vec4(p, 1.0f));
}

Vec3 Transform::TransformDirection(Vec3 d) const {
    return Rotation() * d;
}
Vec3 Transform::InverseTransformDirection(Vec3 d) const {
    return glm::inverse(Rotation()) * d;
}
Vec3 Transform::TransformVector(Vec3 v) const {
    return Vec3(LocalToWorldMatrix() * Vec4(v, 0.0f));
}
Vec3 Transform::InverseTransformVector(Vec3 v) const {
    return Vec3(WorldToLocalMatrix() * Vec4(v, 0.0f));
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 d = target - Position();
    // A target at this very position gives no direction to face, so the rotation is kept.
    if (glm::length(d) < 1e-9f) return;
    SetRotation(LookRotation(d, up));
}

void Transform::Rotate(Vec3 eulerDegrees, Space relativeTo) {
    const Quat q = Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(Vec3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
    else
        SetRotation(AngleAxis(degrees, axis) * Rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat q = AngleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object equally: from (1, 0, 0), 180 degrees
    // about Y through the origin ends at (-1, 0, 0).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::Translate(Vec3 offset, Space relativeTo) {
    // Self follows the object's turned axes but not its scale, so an offset of length 2 moves it 2
    // world units.
    if (relativeTo == Space::Self)
        SetPosition(Position() + TransformDirection(offset));
    else
        SetPosition(Position() + offset);
}

// Picked by the current parent_, so SetParent calls it before and after relinking to reach the old
// list and then the new one.
std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : owner_.scene().roots_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // World values have to be read while the old parent is still linked.
    const Vec3 pos = Position();
    const Quat rot = Rotation();
    const Vec3 scale = LossyScale();

    // Root() follows parent_, so this call marks the tree being left and the one after the relink
    // marks the tree being joined.
    NoteShapeChange();
    auto& oldList = SiblingList();
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = parent;
    SiblingList().push_back(this);
    NoteShapeChange();
    dirty_ = false;  // force the dirty mark down the whole subtree
    MarkDirty();

    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
        // World scale 2 under a parent scale of 4 gives local 0.5; a zero parent axis keeps the
        // world value undivided.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                       safeDiv(scale.z, parentScale.z)});
    }
    owner_.OnParentChanged();
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

const Transform& Transform::Root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::NoteShapeChange() {
    Transform& root = Root();
    // A shape change counts as a change too, so both versions take the same new number.
    root.shapeVersion_ = root.changeVersion_ = ++versions_;
}

void Transform::NoteChange() {
    Root().changeVersion_ = ++versions_;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Leading, doubled and trailing slashes are skipped, so "/A//B/" finds the same as "A/B";
        // an empty path returns this transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first child with a matching name wins, and later ones of the same name are not tried
        // if the rest of the path fails.
        for (const Transform* child : current->children_)
            if (child->owner_.name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const auto& list = const_cast<Transform*>(this)->SiblingList();
    const auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts positions with this transform already taken out: in A, B, C, moving A to 1
    // gives B, A, C, and any index above 2 puts it last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    NoteShapeChange();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

}  // namespace engine
