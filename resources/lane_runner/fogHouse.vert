// The houses: lit from the top left, their walls in rows of windows laid out in the world, fading into the fog with
// distance and height.
uniform mat4 camera;
uniform mat4 model;
uniform mat4 view;
uniform vec4 pictureArea;
attribute vec3 position;
attribute vec2 uv;
attribute vec3 normal;
varying vec2 pictureAt;
varying vec3 place;
varying vec3 facing;
varying float fog;
varying float height;
varying float light;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = camera * world;
    pictureAt = pictureArea.xy + pictureArea.zw * uv;
    place = world.xyz;
    height = world.y;
    float depth = -(view * world).z;
    fog = clamp((depth - 60.0) / 360.0, 0.0, 1.0);
    facing = normalize(mat3(model) * normal);
    light = 0.55 + 0.45 * max(dot(facing, normalize(vec3(-0.5, 0.9, 0.6))), 0.0);
}
