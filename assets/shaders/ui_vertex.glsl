// Interface quads: screen canvases (pixels through an orthographic matrix) and world
// text (world units through the camera). Everything else is per vertex.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aMode;
layout(location = 6) in float aSoftness;

uniform mat4 uMatrix;

out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out float vSoftness;
flat out int vMode;

void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vSoftness = aSoftness;
    vMode = int(aMode + 0.5);
}
