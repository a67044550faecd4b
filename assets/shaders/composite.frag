// Grades the HDR image: depth of field from the scene's mip chain, bloom, a gentle tone
// curve, a faint vignette and dithering against banding. The result is the final image,
// or, with FOR_FINISH, an 8-bit image with its perceived brightness in alpha for the
// finishing pass (edge smoothing, chromatic aberration). Each effect is compiled in only
// when the renderer defines it (DEPTH_OF_FIELD, BLOOM): software renderers run both sides
// of a branch, so an effect left in behind a switched-off uniform would still cost its
// full price on every pixel.
in vec2 vUv;

uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uFocusDistance;
uniform float uBlurStrength;
uniform float uMaxLod;
uniform vec2 uClip;  // near, far

out vec4 fragColor;

#ifdef DEPTH_OF_FIELD
float LinearDepth(float d) {
    float z = d * 2.0 - 1.0;
    return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}
#endif

vec3 Tone(vec3 c) {
    // Identity up to 0.8, then a smooth shoulder towards 1 so glows do not clip harshly.
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * over / (over + 0.2);
}

void main() {
    // In focus the image maps pixel for pixel: read it without filtering.
    vec3 color = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef DEPTH_OF_FIELD
    float depth = LinearDepth(texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r);
    float coc = abs(depth - uFocusDistance) / max(depth, 1e-3) * uBlurStrength * 8.0;
    float lod = clamp(coc, 0.0, uMaxLod);
    if (lod > 0.0) color = textureLod(uScene, vUv, lod).rgb;
#endif
#ifdef BLOOM
    color += texture(uBloom, vUv).rgb * uBloomIntensity;
#endif
    color = Tone(color);
    vec2 centred = vUv - 0.5;
    color *= 1.0 - dot(centred, centred) * 0.35;
#ifdef FOR_FINISH
    // Perceived brightness for the finishing pass's edge search, taken before the dither:
    // near black the square root would turn the dither's single steps into false edges.
    float luma = sqrt(dot(min(color, vec3(1.0)), vec3(0.299, 0.587, 0.114)));
#else
    float luma = 1.0;
#endif
    // Interleaved gradient noise: a cheap, even dither against banding in dark skies.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    fragColor = vec4(clamp(color + (noise - 0.5) / 255.0, 0.0, 1.0), luma);
}
