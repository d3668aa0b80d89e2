precision highp float;
uniform vec4 u_fogColor;
uniform vec4 u_floorColor;
varying vec2 along;
varying float wall;
varying vec2 mist;
varying float light;
void main() {
    vec2 cell = fract(along);
    float window = wall * step(0.28, cell.x) * step(cell.x, 0.72) * step(0.3, cell.y) * step(cell.y, 0.75) *
                   step(0.34, along.y);
    vec3 colour = mix(u_floorColor.rgb * light, vec3(1.0, 0.96, 0.8), 0.5 * window);
    float thickness = 0.6 + 0.4 * u_fogColor.a;
    gl_FragColor = vec4(mix(colour, u_fogColor.rgb, max(mist.x * thickness, mist.y)), 1.0);
}
