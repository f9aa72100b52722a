layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aField;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uToTarget;

out vec4 vUvAndField;
out vec4 vColor;

void main() {
    gl_Position = uToTarget * vec4(aPosition, 0.0, 1.0);
    vUvAndField = vec4(aUv, aField);
    vColor = aColor;
}
