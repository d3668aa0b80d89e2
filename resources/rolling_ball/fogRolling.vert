// The rolling ball's floor: lit a little from above, and fading into the fog with its distance from the eye, worked
// out at the corners since every pixel of software GL costs. A face is lit alike all over and the fog runs evenly
// with the depth between its corners, so the colour that they mix does too. Tiles drawn together come already in the
// world, each corner's place on the picture saying its tile's green: 0 across the first, 1 the second. The fog's
// alpha sets how thick it is.
uniform mat4 camera;
uniform mat4 model;
uniform mat4 view;
uniform vec4 u_fogColor;
uniform vec4 u_floorColor;
uniform vec4 u_secondGreen;
attribute vec3 position;
attribute vec3 normal;
attribute vec2 uv;
varying vec3 shade;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = camera * world;
    float depth = -(view * world).z;
    float fog = clamp((depth - 60.0) / 170.0, 0.0, 1.0);
    vec3 facing = normalize(mat3(model) * normal);
    float light = 0.75 + 0.25 * max(dot(facing, normalize(vec3(0.4, 1.0, -0.75))), 0.0);
    vec3 floorColour = mix(u_floorColor.rgb, u_secondGreen.rgb, uv.x) * light;
    shade = mix(floorColour, u_fogColor.rgb, fog * (0.5 + 0.5 * u_fogColor.a));
}
