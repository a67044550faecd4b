#pragma once
// A perspective camera in the world frame (left-handed, +Y up, +Z forward). Screen
// points are in pixels with the origin at the bottom-left corner and y going up; their
// z is the distance in front of the camera along its forward axis, in world units.
// ProjectionMatrix() maps to GL clip space (depth -1..1), so shaders can use it as is.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera : public Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Higher depth draws later; the main camera is the enabled one tagged "MainCamera"
    // (else the first enabled camera).
    float depth = 0.0f;
    // Smooth edges: multisampling of the world image or the finishing pass's smoothing step,
    // whichever the quality level uses.
    bool antiAliasing = true;

    // The camera that draws the world: nullptr when there is none.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;  // width / height of the screen
    // Overrides the screen's aspect (0 follows the screen again).
    void SetAspect(float aspect) { aspectOverride_ = aspect; }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // Screen pixel (x, y) and distance `z` in front of the camera to a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(float x, float y, float z) const { return ScreenToWorldPoint(Vec3{x, y, z}); }
    // World point to screen pixel; z is the distance in front of the camera (negative
    // behind it).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Screen pixel to viewport (0..1) and back.
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // Direction of the ray from the camera through a screen pixel (unit length).
    Vec3 ScreenPointToRayDirection(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<Camera*>& AllCameras() { return enabled_; }

private:
    float aspectOverride_ = 0.0f;
    static inline std::vector<Camera*> enabled_;
};

}  // namespace engine
