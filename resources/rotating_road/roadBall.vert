// The rotating road's ball, which shows its picture as its own pixels would: worked out from where each pixel lies
// on the picture rather than read from it, since software GL pays for every pixel that it reads.
uniform mat4 camera;
uniform mat4 model;
attribute vec3 position;
attribute vec2 uv;
// On the picture of 128 by 64 pixels, from the middle of its top left pixel.
varying vec2 pixel;
void main() {
    gl_Position = camera * (model * vec4(position, 1.0));
    pixel = uv * vec2(128.0, 64.0) - 0.5;
}
