// One triangle that covers the screen, as far away as can be.
out vec2 vScreen; // From -1 to 1.
#ifdef SKY
out vec3 vSight;
#endif

void main() {
    vScreen = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vScreen, 1.0, 1.0);
#ifdef SKY
    vSight = (uToSky * vec4(vScreen, 0.0, 1.0)).xyz;
#endif
}
