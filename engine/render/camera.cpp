/*
 * Tracks the enabled cameras, picks the main one, and converts between world, viewport and screen
 * positions. The point conversions use the transform, field of view and aspect directly instead of
 * the matrices, so the clip planes do not affect them. They clamp the field of view exactly as
 * ProjectionMatrix does, which keeps them in line with the drawn picture.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {
// Among several tagged cameras the one enabled earliest wins; depth plays no part in the choice.
Camera* Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* c : enabled_) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

// The search keeps a repeated call from listing the same camera twice.
void Camera::OnEnable() {
    if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}

void Camera::OnDisable() { std::erase(enabled_, this); }

// At least 1, so the aspect and viewport divisions never divide by zero.
int Camera::PixelWidth() const { return std::max(1, Screen::Width()); }
int Camera::PixelHeight() const { return std::max(1, Screen::Height()); }

float Camera::Aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const Vec3 eye = t.Position();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

Mat4 Camera::ProjectionMatrix() const {
    const float fov = Clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad;
    const float n = std::max(nearClipPlane, 1e-4f);
    // Far stays beyond near, since equal planes would make the projection divide by zero.
    const float f = std::max(farClipPlane, n + 1e-3f);
    return glm::perspectiveLH_NO(fov, Aspect(), n, f);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vec3 Camera::ScreenPointToRayDirection(Vec2 screen) const {
    // A point at unit depth on the ray, seen from the camera.
    const float tanHalf = std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad * 0.5f);
    const Vec3 vp = ScreenToViewportPoint(Vec3{screen, 1.0f});
    // At 60 degrees tanHalf is about 0.577, so on a 16:9 screen the right edge gives x = 0.577 *
    // 1.778, about 1.026.
    const Vec3 local{(vp.x * 2.0f - 1.0f) * tanHalf * Aspect(), (vp.y * 2.0f - 1.0f) * tanHalf, 1.0f};
    return glm::normalize(transform().Rotation() * local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const float tanHalf = std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad * 0.5f);
    const Vec3 vp = ScreenToViewportPoint(screen);
    const float z = screen.z;
    const Vec3 local{(vp.x * 2.0f - 1.0f) * tanHalf * Aspect() * z, (vp.y * 2.0f - 1.0f) * tanHalf * z, z};
    return transform().Position() + transform().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
    const float tanHalf = std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad * 0.5f);
    // A point in the camera's plane has no screen position; keep the result finite.
    const float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
    const float ndcX = local.x / (z * tanHalf * Aspect());
    const float ndcY = local.y / (z * tanHalf);
    // Returns the true local.z, not the adjusted one. Behind the camera the negative divisor
    // mirrors x and y, so check the sign of z before using them.
    return ViewportToScreenPoint(Vec3{(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, local.z});
}

}  // namespace engine
