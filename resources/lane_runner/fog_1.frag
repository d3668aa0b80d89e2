// The floor's own colour, in its picture's grain, under the fog's; the fog's alpha sets how thick it is.
precision mediump float;
uniform sampler2D picture;
uniform vec4 u_fogColor;
uniform vec4 u_floorColor;
varying vec2 pictureAt;
varying float fog;
varying float light;
void main() {
    vec3 floorColour = u_floorColor.rgb * texture2D(picture, pictureAt).rgb * light;
    float thickness = 0.6 + 0.4 * u_fogColor.a;
    gl_FragColor = vec4(mix(floorColour, u_fogColor.rgb, sqrt(fog) * thickness), 1.0);
}
