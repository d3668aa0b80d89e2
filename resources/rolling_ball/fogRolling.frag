// The tile's green under the fog's colour; the fog's alpha sets how thick it is.
precision highp float;
uniform vec4 u_fogColor;
varying float fog;
varying vec3 floorColour;
void main() {
    float thickness = 0.5 + 0.5 * u_fogColor.a;
    gl_FragColor = vec4(mix(floorColour, u_fogColor.rgb, fog * thickness), 1.0);
}
