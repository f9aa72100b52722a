uniform sampler2D uTexture;

in vec4 vUvAndField;
in vec4 vColor;
out vec4 oColor;

void main() {
#ifdef TEXTURE
    vec4 texel = texture(uTexture, vUvAndField.xy);
    float cover = clamp((texel.a - vUvAndField.z) * vUvAndField.w + 0.5, 0.0, 1.0);
    oColor = vColor * (vUvAndField.w == 0.0 ? texel : vec4(1.0, 1.0, 1.0, cover));
#else
    oColor = vColor;
#endif
}
