// The final image: depth of field from the scene's mip chain, chromatic aberration,
// bloom, a gentle tone curve, a faint vignette and dithering against banding.
in vec2 vUv;

uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uAberration;
uniform int uDof;
uniform float uFocusDistance;
uniform float uBlurStrength;
uniform float uMaxLod;
uniform vec2 uClip;  // near, far

out vec4 fragColor;

float LinearDepth(float d) {
    float z = d * 2.0 - 1.0;
    return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}

vec3 SceneAt(vec2 uv, float lod) {
    return textureLod(uScene, uv, lod).rgb;
}

vec3 Tone(vec3 c) {
    // Identity up to 0.8, then a smooth shoulder towards 1 so glows do not clip harshly.
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * over / (over + 0.2);
}

void main() {
    float lod = 0.0;
    if (uDof != 0) {
        float depth = LinearDepth(texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r);
        float coc = abs(depth - uFocusDistance) / max(depth, 1e-3) * uBlurStrength * 8.0;
        lod = clamp(coc, 0.0, uMaxLod);
    }
    vec3 color;
    if (lod > 0.0) {
        color = SceneAt(vUv, lod);
    } else {
        // In focus the image maps pixel for pixel: read it without filtering.
        color = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
    }
    if (uAberration > 0.0) {
        // Red and blue drift apart towards the edges; green stays put.
        vec2 offset = (vUv - 0.5) * uAberration * 0.02;
        color.r = SceneAt(vUv - offset, lod).r;
        color.b = SceneAt(vUv + offset, lod).b;
    }
    color += texture(uBloom, vUv).rgb * uBloomIntensity;
    color = Tone(color);
    vec2 centred = vUv - 0.5;
    color *= 1.0 - dot(centred, centred) * 0.35;
    // Interleaved gradient noise: a cheap, even dither against banding in dark skies.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    color += (noise - 0.5) / 255.0;
    fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
