/*
 * Boxes a mesh's local bounds again after the object's transform, because a rotated box is no
 * longer axis-aligned.
 */
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/bounds_ops.hpp"

#include "engine/scene/transform.hpp"

namespace engine {

engine::Bounds TransformBounds(const engine::Bounds& local, const Mat4& m) {
    const Vec3 lo = BoundsMin(local), hi = BoundsMax(local);
    engine::Bounds out{Vec3(m * Vec4(lo, 1.0f)), Vec3{0.0f}};
    // Bits of i pick hi or lo per axis: 5 gives hi.x, lo.y, hi.z. Corner 0 already seeds the box.
    for (int i = 1; i < 8; ++i) {
        const Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        Encapsulate(out, Vec3(m * Vec4(corner, 1.0f)));
    }
    return out;
}

engine::Bounds MeshRenderer::Bounds() const {
    const Mat4& m = transform().LocalToWorldMatrix();
    if (!mesh) return engine::Bounds{Vec3(m[3]), Vec3{0.0f}};
    return TransformBounds(mesh->Bounds(), m);
}

}  // namespace engine
