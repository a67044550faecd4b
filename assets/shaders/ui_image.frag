// Each pixel reads its own texel, unfiltered (a plain texture read: software GL copies
// such a shader's rectangles far faster than one that fetches by pixel position). The
// colour is premultiplied, so it blends with (1, 1 - alpha).
uniform sampler2D uImage;

in vec2 vUv;

out vec4 fragColor;

void main() {
    fragColor = texture(uImage, vUv);
}
