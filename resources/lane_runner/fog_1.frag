// The floor's own colour under the fog's, as its corners give it.
precision highp float;
varying vec3 shown;
void main() {
    gl_FragColor = vec4(shown, 1.0);
}
