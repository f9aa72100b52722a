layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat3x4 aWorldRows;

uniform mat4 uToTarget;

void main() {
    gl_Position = uToTarget * vec4(vec4(aPosition, 1.0) * aWorldRows, 1.0);
}
