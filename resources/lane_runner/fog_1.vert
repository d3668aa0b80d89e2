// The course's floors: lit a little from above, and fading into the fog with their distance from the eye. All is
// worked out at the corners, since every pixel of software GL costs: each face is lit alike all over, so its colour
// in the fog runs evenly from corner to corner.
uniform mat4 camera;
uniform mat4 model;
uniform mat4 view;
uniform vec4 u_fogColor;
uniform vec4 u_floorColor;
attribute vec3 position;
attribute vec3 normal;
varying vec3 shown;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = camera * world;
    float depth = -(view * world).z;
    float fog = sqrt(clamp((depth - 70.0) / 280.0, 0.0, 1.0));
    vec3 facing = normalize(mat3(model) * normal);
    float light = 0.7 + 0.3 * max(dot(facing, normalize(vec3(-0.4, 1.0, 0.75))), 0.0);
    // The fog's alpha sets how thick it is.
    float thickness = 0.6 + 0.4 * u_fogColor.a;
    shown = mix(u_floorColor.rgb * light, u_fogColor.rgb, fog * thickness);
}
