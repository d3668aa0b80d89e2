// The tile's green under the fog, as its corners give it.
precision highp float;
varying vec3 shade;
void main() {
    gl_FragColor = vec4(shade, 1.0);
}
