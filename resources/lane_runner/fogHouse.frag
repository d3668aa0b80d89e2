precision highp float;
uniform vec4 u_fogColor;
uniform vec4 u_floorColor;
varying vec2 along;
varying vec2 mist;
varying float light;
void main() {
    // From the middle of the cell, whose window takes 0.28 to 0.72 across and 0.3 to 0.75 up.
    vec2 cell = abs(fract(along) - vec2(0.5, 0.525));
    float window = step(cell.x, 0.22) * step(cell.y, 0.225) * step(0.34, along.y);
    vec3 colour = mix(u_floorColor.rgb * light, vec3(1.0, 0.96, 0.8), 0.5 * window);
    gl_FragColor = vec4(mix(colour, u_fogColor.rgb, max(mist.x, mist.y)), 1.0);
}
