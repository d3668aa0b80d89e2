precision mediump float;
uniform sampler2D picture;
uniform vec4 u_fogColor;
uniform vec4 u_floorColor;
uniform float u_fogStartY;
varying vec2 pictureAt;
varying vec3 place;
varying vec3 facing;
varying float fog;
varying float height;
varying float light;
void main() {
    vec3 colour = u_floorColor.rgb * texture2D(picture, pictureAt).rgb * light;
    if (abs(facing.y) < 0.5) {
        // A window every 5 across and 6 up, above the ground floor.
        vec2 along = vec2(abs(facing.x) > 0.5 ? place.z : place.x, place.y);
        vec2 cell = fract(along / vec2(5.0, 6.0));
        if (place.y > 2.0 && cell.x > 0.28 && cell.x < 0.72 && cell.y > 0.3 && cell.y < 0.75)
            colour = mix(colour, vec3(1.0, 0.96, 0.8), 0.5);
    } else if (facing.y > 0.0) {
        colour *= 0.8;
    }
    // Above the fog's height the houses melt into it.
    float high = clamp((height - u_fogStartY) / 30.0, 0.0, 1.0);
    float thickness = 0.6 + 0.4 * u_fogColor.a;
    gl_FragColor = vec4(mix(colour, u_fogColor.rgb, max(fog * thickness, 0.7 * high)), 1.0);
}
