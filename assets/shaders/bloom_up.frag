// Doubles a smaller level with a tent filter; added onto the next larger level.
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;  // of the source
out vec4 fragColor;

void main() {
    vec3 c = texture(uSource, vUv).rgb * 4.0;
    c += texture(uSource, vUv + uTexel * vec2(-1.0, 0.0)).rgb * 2.0;
    c += texture(uSource, vUv + uTexel * vec2(1.0, 0.0)).rgb * 2.0;
    c += texture(uSource, vUv + uTexel * vec2(0.0, -1.0)).rgb * 2.0;
    c += texture(uSource, vUv + uTexel * vec2(0.0, 1.0)).rgb * 2.0;
    c += texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
    fragColor = vec4(c / 16.0, 1.0);
}
