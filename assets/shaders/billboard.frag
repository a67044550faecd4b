in vec2 vUv;
in vec4 vColor;

uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uEmission;
// Additive glows are brightened so they bloom like light rather than paint.
uniform float uIntensity;

out vec4 fragColor;

void main() {
    vec4 c = texture(uMainTex, vUv) * vColor * uColor;
    fragColor = vec4(c.rgb * uIntensity + uEmission.rgb * c.a, c.a);
}
