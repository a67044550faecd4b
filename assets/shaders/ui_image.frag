// The image is the window's size: each pixel reads its own texel, unfiltered. Its colour
// is premultiplied, so it blends with (1, 1 - alpha).
uniform sampler2D uImage;

out vec4 fragColor;

void main() {
    fragColor = texelFetch(uImage, ivec2(gl_FragCoord.xy), 0);
}
