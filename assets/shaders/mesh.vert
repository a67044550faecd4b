// Lit and unlit meshes: world-space position and normal for the fragment stage. Each
// instance brings its own model and normal matrices, so copies of one mesh with one
// material (a belt of rocks, a fleet of ships) are drawn in a single call.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;         // locations 4 to 7
layout(location = 8) in mat3 aNormalMatrix;  // locations 8 to 10

uniform mat4 uViewProjection;
uniform vec4 uMainTexST;

out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
