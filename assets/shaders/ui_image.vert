// The kept interface image's covered rectangles, in window pixels. The image is the
// window's size, so a pixel's centre lands on its own texel's centre.
layout(location = 0) in vec2 aPosition;

uniform mat4 uMatrix;
uniform vec2 uImageSize;

out vec2 vUv;

void main() {
    vUv = aPosition / uImageSize;
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
