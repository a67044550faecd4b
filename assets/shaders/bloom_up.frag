// Doubles a smaller level with a 3x3 tent filter; added onto the next larger level. The
// four taps sit half a texel off the centre on both axes, so the texture unit's own
// filtering weighs the nine texels as 1-2-1 by 1-2-1: the tent at under half the reads.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;  // of the source
out vec4 fragColor;

void main() {
    vec3 c = texture(uSource, vUv + uTexel * vec2(-0.5, -0.5)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(0.5, -0.5)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(-0.5, 0.5)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(0.5, 0.5)).rgb;
    fragColor = vec4(c * 0.25, 1.0);
}
