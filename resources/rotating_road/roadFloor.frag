// The boxes' picture (image/ModeFinalShift127/fogBox.png) as filtered: a rim two pixels wide, and within it a
// gradient from the top row to the bottom one; then the model's tint.
precision highp float;
uniform vec4 tint;
varying vec2 pixel;
const vec3 rim = vec3(215.0, 216.0, 220.0) / 255.0;
const vec3 top = vec3(255.0, 255.0, 255.0) / 255.0;
const vec3 bottom = vec3(242.0, 243.0, 244.0) / 255.0;
void main() {
    vec2 inside = clamp(min(pixel - 1.0, 62.0 - pixel), 0.0, 1.0);
    vec3 within = mix(top, bottom, clamp((pixel.y - 2.0) / 59.0, 0.0, 1.0));
    gl_FragColor = vec4(mix(rim, within, inside.x * inside.y) * tint.rgb, tint.a);
}
