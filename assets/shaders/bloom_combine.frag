// Adds the smaller levels of the bloom chain onto the first in a single pass. Each level
// is widened by a tent filter: four taps half a texel off the centre on both axes, so the
// texture unit's own filtering weighs its nine nearest texels 1-2-1 by 1-2-1. Walking
// back up the chain one level per pass gave the same glow, but software renderers pay for
// every pass they start (each one waits for all their threads), so the levels are summed
// here at once. LEVELS (1 to 7) is how many smaller levels there are.
in vec2 vUv;
uniform sampler2D uLevel1;
uniform sampler2D uLevel2;
uniform sampler2D uLevel3;
uniform sampler2D uLevel4;
uniform sampler2D uLevel5;
uniform sampler2D uLevel6;
uniform sampler2D uLevel7;
uniform vec2 uTexel1;  // texel size of each level
uniform vec2 uTexel2;
uniform vec2 uTexel3;
uniform vec2 uTexel4;
uniform vec2 uTexel5;
uniform vec2 uTexel6;
uniform vec2 uTexel7;
out vec4 fragColor;

vec3 Tent(sampler2D level, vec2 texel) {
    vec3 c = textureLod(level, vUv + texel * vec2(-0.5, -0.5), 0.0).rgb;
    c += textureLod(level, vUv + texel * vec2(0.5, -0.5), 0.0).rgb;
    c += textureLod(level, vUv + texel * vec2(-0.5, 0.5), 0.0).rgb;
    c += textureLod(level, vUv + texel * vec2(0.5, 0.5), 0.0).rgb;
    return c * 0.25;
}

void main() {
    vec3 c = Tent(uLevel1, uTexel1);
#if LEVELS > 1
    c += Tent(uLevel2, uTexel2);
#endif
#if LEVELS > 2
    c += Tent(uLevel3, uTexel3);
#endif
#if LEVELS > 3
    c += Tent(uLevel4, uTexel4);
#endif
#if LEVELS > 4
    c += Tent(uLevel5, uTexel5);
#endif
#if LEVELS > 5
    c += Tent(uLevel6, uTexel6);
#endif
#if LEVELS > 6
    c += Tent(uLevel7, uTexel7);
#endif
    fragColor = vec4(c, 1.0);
}
