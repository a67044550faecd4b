// The final image: edge smoothing, depth of field from the scene's mip chain, chromatic
// aberration, bloom, a gentle tone curve, a faint vignette and dithering against banding.
// Each effect is compiled in only when the renderer defines it (EDGE_SMOOTHING,
// DEPTH_OF_FIELD, ABERRATION, BLOOM): software renderers run both sides of a branch, so
// an effect left in behind a switched-off uniform would still cost its full price on
// every pixel.
in vec2 vUv;

uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uAberration;
uniform float uFocusDistance;
uniform float uBlurStrength;
uniform float uMaxLod;
uniform vec2 uClip;  // near, far

out vec4 fragColor;

vec3 SceneAt(vec2 uv, float lod) {
    return textureLod(uScene, uv, lod).rgb;
}

#ifdef EDGE_SMOOTHING
// Perceived brightness, where an edge between dark sky and a lit hull shows.
float Luma(vec3 c) {
    return sqrt(dot(min(c, vec3(1.0)), vec3(0.299, 0.587, 0.114)));
}

// Anti-aliasing without multisampling: the four diagonal neighbours tell the direction
// of the edge through this pixel, and the pixel is blended with the image along that
// direction (two taps close by, or four reaching further when that stays within the
// neighbourhood's brightness). Where the neighbourhood's contrast is low (flat colour,
// soft gradients, texture detail) the pixel is kept as it is.
vec3 Smoothed(vec3 centre) {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uScene, 0) - 1;
    vec2 texel = 1.0 / vec2(textureSize(uScene, 0));
    float nw = Luma(texelFetch(uScene, clamp(p + ivec2(-1, 1), ivec2(0), last), 0).rgb);
    float ne = Luma(texelFetch(uScene, clamp(p + ivec2(1, 1), ivec2(0), last), 0).rgb);
    float sw = Luma(texelFetch(uScene, clamp(p + ivec2(-1, -1), ivec2(0), last), 0).rgb);
    float se = Luma(texelFetch(uScene, clamp(p + ivec2(1, -1), ivec2(0), last), 0).rgb);
    float m = Luma(centre);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    // Along the edge: at right angles to the brightness gradient.
    vec2 dir = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * texel;
    vec2 uv = gl_FragCoord.xy * texel;
    vec3 near = 0.5 * (textureLod(uScene, uv - dir / 6.0, 0.0).rgb + textureLod(uScene, uv + dir / 6.0, 0.0).rgb);
    vec3 far = near * 0.5 +
               0.25 * (textureLod(uScene, uv - dir * 0.5, 0.0).rgb + textureLod(uScene, uv + dir * 0.5, 0.0).rgb);
    float farLuma = Luma(far);
    vec3 smoothed = (farLuma < lo || farLuma > hi) ? near : far;
    return hi - lo < max(1.0 / 24.0, hi * 0.125) ? centre : smoothed;
}
#endif

#ifdef DEPTH_OF_FIELD
float LinearDepth(float d) {
    float z = d * 2.0 - 1.0;
    return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}
#endif

#ifdef ABERRATION
// Weight of each colour for a tap `t` of the way along the spread: red at the start,
// green in the middle, blue at the end, overlapping so that neighbouring taps blend.
vec3 Spectrum(float t) {
    return vec3(clamp(1.25 - 2.0 * t, 0.0, 1.0), clamp(1.0 - abs(2.0 * t - 1.0) * 0.75, 0.0, 1.0),
                clamp(2.0 * t - 0.75, 0.0, 1.0));
}

// Lateral colour, as a cheap lens shows it: the colours part along the line from the
// centre, by an amount that grows with the cube of the distance, so the middle of the
// picture stays sharp. The taps along the spread are weighted through the spectrum and
// normalised per colour, so a flat area keeps its colour and a small bright point turns
// into a short rainbow instead of three separate red, green and blue dots. `sharp` is
// the image at `uv` (at `lod`), the first tap.
vec3 Aberrated(vec2 uv, float lod, vec3 sharp) {
    vec2 fromCentre = uv * 2.0 - 1.0;
    vec2 spread = fromCentre * dot(fromCentre, fromCentre) * (uAberration * 0.04);
    float pixels = length(spread * vec2(textureSize(uScene, 0)));
    if (pixels < 0.5) return sharp;
    // About one tap per three pixels of spread keeps the rainbow smooth. A spread of up to
    // three pixels needs only its two ends: red from the start, blue from the end, green
    // between them.
    int taps = int(clamp(ceil(pixels / 3.0) + 1.0, 2.0, 10.0));
    vec3 weight = Spectrum(0.0);
    vec3 sum = sharp * weight;
    for (int i = 1; i < taps; ++i) {
        float t = float(i) / float(taps - 1);
        vec3 w = Spectrum(t);
        sum += SceneAt(uv - spread * t, lod) * w;
        weight += w;
    }
    return sum / weight;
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
#ifdef EDGE_SMOOTHING
    color = Smoothed(color);
#endif
    float lod = 0.0;
#ifdef DEPTH_OF_FIELD
    float depth = LinearDepth(texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r);
    float coc = abs(depth - uFocusDistance) / max(depth, 1e-3) * uBlurStrength * 8.0;
    lod = clamp(coc, 0.0, uMaxLod);
    if (lod > 0.0) color = SceneAt(vUv, lod);
#endif
#ifdef ABERRATION
    color = Aberrated(vUv, lod, color);
#endif
#ifdef BLOOM
    color += texture(uBloom, vUv).rgb * uBloomIntensity;
#endif
    color = Tone(color);
    vec2 centred = vUv - 0.5;
    color *= 1.0 - dot(centred, centred) * 0.35;
    // Interleaved gradient noise: a cheap, even dither against banding in dark skies.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    color += (noise - 0.5) / 255.0;
    fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
