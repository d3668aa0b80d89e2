// The ball's picture (image/ModeGeometry134/boss.png) as filtered: eight slices 16 pixels wide from pole to pole,
// coral, sun, sky and mint each followed by white, and white rows for the poles; then the model's tint.
// Filtering mixes two slices only across the last pixel of a slice, and of any two neighbours one is white: so each
// pixel shows the coloured slice beside it with a share of white, worked out once.
precision highp float;
uniform vec4 tint;
varying vec2 pixel;
const vec3 white = vec3(1.0);
const vec3 coral = vec3(229.0, 50.0, 50.0) / 255.0;
const vec3 sun = vec3(255.0, 207.0, 51.0) / 255.0;
const vec3 sky = vec3(0.0, 191.0, 255.0) / 255.0;
const vec3 mint = vec3(47.0, 214.0, 165.0) / 255.0;
void main() {
    float slice = floor(clamp(pixel.x, 0.0, 127.0) * (1.0 / 16.0));
    float pair = floor(slice * 0.5);
    // 1 in a white slice, 0 in a coloured one.
    float odd = slice - 2.0 * pair;
    // How much of the next slice this one's last pixel takes; the last slice has none after it.
    float next = clamp(pixel.x - 16.0 * slice - 15.0, 0.0, 1.0) * step(slice, 6.5);
    float whiteShare = next + odd * (1.0 - 2.0 * next);
    // The coloured slice: this one, or the one after a white one.
    float colour = pair + odd;
    vec3 shade = coral + step(0.5, colour) * (sun - coral) + step(1.5, colour) * (sky - sun) +
                 step(2.5, colour) * (mint - sky);
    float inside = clamp(min(pixel.y - 4.0, 59.0 - pixel.y), 0.0, 1.0);
    float shown = inside * (1.0 - whiteShare);
    gl_FragColor = vec4((white - shown * (white - shade)) * tint.rgb, tint.a);
}
