// The kept interface image's covered rectangles, in window pixels.
layout(location = 0) in vec2 aPosition;

uniform mat4 uMatrix;

void main() {
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
