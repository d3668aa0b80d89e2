// The houses: lit from the top left, their walls in rows of windows laid out in the world, fading into the fog with
// distance and height. As much as can be is worked out at the corners, since every pixel of software GL costs; a face's
// corners are its own, so what holds for the face holds at each of them.
uniform mat4 camera;
uniform mat4 model;
uniform mat4 view;
uniform vec4 u_fogColor;
uniform float u_fogStartY;
attribute vec3 position;
attribute vec3 normal;
// The corner's share of the way up its face, and the face's height in the world.
attribute vec2 uv;
varying vec2 along;
varying vec2 mist;
varying float light;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = camera * world;
    vec3 facing = normalize(mat3(model) * normal);
    // A window every 5 across and 6 up, above the ground floor: the place in cells of a window. A roof is below the
    // ground floor, and has none.
    along = abs(facing.y) < 0.5 ? vec2(abs(facing.x) > 0.5 ? world.z : world.x, world.y) / vec2(5.0, 6.0) : vec2(-1.0);
    light = (0.55 + 0.45 * max(dot(facing, normalize(vec3(-0.5, 0.9, 0.6))), 0.0)) * (facing.y > 0.5 ? 0.8 : 1.0);
    float depth = -(view * world).z;
    // By distance, as thick as the fog's alpha makes it, and above the fog's height, where the houses melt into it. That
    // by height runs evenly from the foot of the face to its top, also at a corner cut into the face.
    float thickness = 0.6 + 0.4 * u_fogColor.a;
    float foot = world.y - uv.x * uv.y;
    vec2 height = clamp((vec2(foot, foot + uv.y) - u_fogStartY) / 30.0, 0.0, 1.0);
    mist = vec2(clamp((depth - 60.0) / 360.0, 0.0, 1.0) * thickness, 0.7 * mix(height.x, height.y, uv.x));
}
