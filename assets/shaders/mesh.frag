// Wrapped diffuse from one directional light, ambient, a soft highlight, a fresnel rim
// (_RimColor), whiteout (_WhiteOut.r) and emission. Output is linear HDR.
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uRimColor;
uniform vec4 uWhiteOut;
uniform vec4 uEmission;
uniform int uLit;
uniform vec3 uLightDir;     // direction the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;

out vec4 fragColor;

void main() {
    vec4 albedo = texture(uMainTex, vUv) * uColor * vColor;
    vec3 color = albedo.rgb;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toLight = -normalize(uLightDir);
        vec3 toEye = normalize(uCameraPos - vWorldPos);
        float ndl = dot(n, toLight);
        float diffuse = clamp(ndl * 0.8 + 0.2, 0.0, 1.0);
        diffuse *= diffuse;
        vec3 halfway = normalize(toLight + toEye);
        // Powers by repeated products: pow() costs far more on software renderers.
        float spec = max(dot(n, halfway), 0.0);
        spec *= spec;
        spec *= spec;
        spec *= spec;
        spec *= spec;
        spec *= spec * 0.25 * step(0.0, ndl);  // exponent 32
        float facing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
        float fresnel = facing * facing * facing;
        color = albedo.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * spec;
        color += uRimColor.rgb * uRimColor.a * fresnel * 1.6;
    }
    color = mix(color, vec3(1.0), clamp(uWhiteOut.r, 0.0, 1.0));
    color += uEmission.rgb;
    fragColor = vec4(color, albedo.a);
}
