// The tinted brick, fading into the fog's colour, alpha and all, as it goes away.
precision highp float;
uniform sampler2D picture;
uniform vec4 tint;
uniform vec4 u_fogColor;
varying vec2 pictureAt;
varying vec3 shade;
varying float clear;
void main() {
    vec4 near = texture2D(picture, pictureAt) * vec4(tint.rgb * min(shade, vec3(1.0)), tint.a);
    gl_FragColor = mix(u_fogColor, near, clear);
}
