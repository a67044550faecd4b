// The bright part of the image: a soft knee around the threshold, then the first
// downsample with a 4-tap box so single bright pixels do not flicker.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
out vec4 fragColor;

vec3 Bright(vec3 c) {
    float brightness = max(c.r, max(c.g, c.b));
    float knee = max(uThreshold * 0.5, 1e-4);
    float soft = clamp(brightness - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee);
    float contribution = max(soft, brightness - uThreshold) / max(brightness, 1e-4);
    return c * contribution;
}

void main() {
    vec3 a = texture(uSource, vUv + uTexel * vec2(-0.5, -0.5)).rgb;
    vec3 b = texture(uSource, vUv + uTexel * vec2(0.5, -0.5)).rgb;
    vec3 c = texture(uSource, vUv + uTexel * vec2(-0.5, 0.5)).rgb;
    vec3 d = texture(uSource, vUv + uTexel * vec2(0.5, 0.5)).rgb;
    vec3 avg = (Bright(a) + Bright(b) + Bright(c) + Bright(d)) * 0.25;
    fragColor = vec4(min(avg, vec3(64.0)), 1.0);
}
