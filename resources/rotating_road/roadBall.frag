// The ball's picture (image/ModeGeometry134/boss.png) as filtered: eight slices 16 pixels wide from pole to pole,
// coral, sun, sky and mint each followed by white, and white rows for the poles; then the model's tint.
precision highp float;
uniform vec4 tint;
varying vec2 pixel;
const vec3 white = vec3(1.0);
const vec3 coral = vec3(229.0, 50.0, 50.0) / 255.0;
const vec3 sun = vec3(255.0, 207.0, 51.0) / 255.0;
const vec3 sky = vec3(0.0, 191.0, 255.0) / 255.0;
const vec3 mint = vec3(47.0, 214.0, 165.0) / 255.0;
vec3 slice(float column) {
    float s = floor(clamp(column, 0.0, 127.0) / 16.0);
    vec3 colour = mix(coral, sun, step(1.5, s));
    colour = mix(colour, sky, step(3.5, s));
    colour = mix(colour, mint, step(5.5, s));
    return mix(colour, white, mod(s, 2.0));
}
void main() {
    float left = floor(pixel.x);
    vec3 across = mix(slice(left), slice(left + 1.0), pixel.x - left);
    float inside = clamp(min(pixel.y - 4.0, 59.0 - pixel.y), 0.0, 1.0);
    gl_FragColor = vec4(mix(white, across, inside) * tint.rgb, tint.a);
}
