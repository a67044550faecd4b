// Mode 0: texture times colour. Mode 1: a rounded box by signed distance (circle when the
// radius is half the smaller side; an outline when a width is given), anti-aliased over
// one screen pixel or blurred by the softness. Mode 2: glyph coverage from the atlas,
// whose coordinates come in texels.
uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in float vSoftness;
flat in int vMode;

out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec4 color = vColor;
    if (vMode == 0) {
        color *= texture(uTexture, vUv);
    } else if (vMode == 2) {
        color.a *= texture(uTexture, vUv / vec2(textureSize(uTexture, 0))).r;
    } else {
        float d = RoundedBox(vLocal, vShape.xy, vShape.z);
        if (vShape.w > 0.0) d = abs(d + vShape.w * 0.5) - vShape.w * 0.5;
        float coverage;
        if (vSoftness > 0.0) {
            coverage = 1.0 - smoothstep(-vSoftness, vSoftness, d);
        } else {
            float pixel = max(fwidth(d), 1e-4);
            coverage = clamp(0.5 - d / pixel, 0.0, 1.0);
        }
        color.a *= coverage;
    }
    if (color.a <= 0.0) discard;
    fragColor = color;
}
