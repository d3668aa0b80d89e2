// A brick of the column, lit by the scene's ambient light and its first lamp, and fogged by its distance from the eye
// between u_fogStart and u_fogEnd. All is worked out at the corners, since every pixel of software GL costs.
uniform mat4 camera;
uniform mat4 model;
uniform mat4 view;
uniform mat3 normalTurn;
uniform vec4 pictureArea;
uniform vec3 ambient;
uniform int pointCount;
uniform vec3 pointPositions[4];
uniform vec3 pointColors[4];
uniform float u_fogStart;
uniform float u_fogEnd;
uniform int u_fogEquation;
attribute vec3 position;
attribute vec2 uv;
attribute vec3 normal;
varying vec2 pictureAt;
varying vec3 shade;
varying float clear;
void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = camera * world;
    pictureAt = pictureArea.xy + pictureArea.zw * uv;
    vec3 facing = normalize(normalTurn * normal);
    shade = ambient;
    if (pointCount > 0) {
        vec3 towards = normalize(pointPositions[0] - world.xyz);
        shade += pointColors[0] * max(dot(facing, towards), 0.0);
    }
    float depth = -(view * world).z;
    float share = clamp((u_fogEnd - depth) / max(u_fogEnd - u_fogStart, 0.001), 0.0, 1.0);
    // 0 is the straight fall from start to end; 1 and 2 thin out as the eye's distance grows.
    if (u_fogEquation == 1)
        share = exp(-depth / max(u_fogEnd, 0.001));
    else if (u_fogEquation == 2)
        share = exp(-pow(depth / max(u_fogEnd, 0.001), 2.0));
    clear = share;
}
