// The last step, on the graded 8-bit image: edge smoothing and chromatic aberration, each
// compiled in only when the renderer defines it (EDGE_SMOOTHING, ABERRATION). The image
// carries its perceived brightness in alpha, so the edge search reads one channel it
// does not have to compute, and every tap of these two effects reads 8-bit texels, which
// software renderers filter several times faster than the half floats of the HDR image.
// With SCALED (and no effect) the image is smaller than the window this pass draws, and
// had its effects at its own size: it is stretched over the window with linear filtering.
in vec2 vUv;

uniform sampler2D uImage;
uniform float uAberration;

out vec4 fragColor;

#ifdef EDGE_SMOOTHING
// Anti-aliasing without multisampling: the four diagonal neighbours tell the direction
// of the edge through this pixel, and the pixel is blended with the image along that
// direction (two taps close by, or four reaching further when that stays within the
// neighbourhood's brightness). Where the neighbourhood's contrast is low (flat colour,
// soft gradients, texture detail) the pixel is kept as it is.
vec3 Smoothed(vec4 centre) {
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uImage, 0) - 1;
    vec2 texel = 1.0 / vec2(textureSize(uImage, 0));
    float nw = texelFetch(uImage, clamp(p + ivec2(-1, 1), ivec2(0), last), 0).a;
    float ne = texelFetch(uImage, clamp(p + ivec2(1, 1), ivec2(0), last), 0).a;
    float sw = texelFetch(uImage, clamp(p + ivec2(-1, -1), ivec2(0), last), 0).a;
    float se = texelFetch(uImage, clamp(p + ivec2(1, -1), ivec2(0), last), 0).a;
    float m = centre.a;
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    // Along the edge: at right angles to the brightness gradient.
    vec2 dir = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), vec2(-8.0), vec2(8.0)) * texel;
    vec2 uv = gl_FragCoord.xy * texel;
    vec4 near = 0.5 * (textureLod(uImage, uv - dir / 6.0, 0.0) + textureLod(uImage, uv + dir / 6.0, 0.0));
    vec4 far = near * 0.5 + 0.25 * (textureLod(uImage, uv - dir * 0.5, 0.0) + textureLod(uImage, uv + dir * 0.5, 0.0));
    vec3 smoothed = (far.a < lo || far.a > hi) ? near.rgb : far.rgb;
    return hi - lo < max(1.0 / 24.0, hi * 0.125) ? centre.rgb : smoothed;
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
// the colour at `uv`, the first tap.
vec3 Aberrated(vec2 uv, vec3 sharp) {
    vec2 fromCentre = uv * 2.0 - 1.0;
    vec2 spread = fromCentre * dot(fromCentre, fromCentre) * (uAberration * 0.04);
    float pixels = length(spread * vec2(textureSize(uImage, 0)));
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
        sum += textureLod(uImage, uv - spread * t, 0.0).rgb * w;
        weight += w;
    }
    return sum / weight;
}
#endif

void main() {
#ifdef SCALED
    vec4 centre = textureLod(uImage, vUv, 0.0);
#else
    vec4 centre = texelFetch(uImage, ivec2(gl_FragCoord.xy), 0);
#endif
    vec3 color = centre.rgb;
#ifdef EDGE_SMOOTHING
    color = Smoothed(centre);
#endif
#ifdef ABERRATION
    color = Aberrated(vUv, color);
#endif
    fragColor = vec4(color, 1.0);
}
