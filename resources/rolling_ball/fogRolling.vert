// The rolling ball's floor: lit a little from above, and fading into the fog with its distance from the eye, worked
// out at the corners since every pixel of software GL costs. Tiles drawn together come already in the world.
uniform mat4 camera;
uniform mat4 model;
uniform mat4 view;
attribute vec3 position;
attribute vec3 normal;
varying float fog;
varying float light;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = camera * world;
    float depth = -(view * world).z;
    fog = clamp((depth - 60.0) / 170.0, 0.0, 1.0);
    vec3 facing = normalize(mat3(model) * normal);
    light = 0.75 + 0.25 * max(dot(facing, normalize(vec3(0.4, 1.0, -0.75))), 0.0);
}
