// Put in front of every shader. Colours are mixed as they are displayed, with no conversion to
// linear light: that suits the flat style, and saves every pixel two powers.
precision highp float;
precision highp sampler2DShadow;

// The block `Frame` (uViewProjection, uToSky, uEye, uToSun, ...) comes just before this file. It
// is declared once, with what each member holds, in src/host/render/FrameUniforms.h.

// The sky without sun or clouds; `up` is the sine of the angle above the horizon.
vec3 SkyColor(float up) {
    float low = 1.0 - clamp(up, 0.0, 1.0);
    low *= low;
    return mix(uZenith.rgb, uHorizon.rgb, low * low);
}

// Close to pow(cosine, sharpness), for a fraction of the cost.
float Highlight(float cosine, float sharpness) {
    float near = max(1.0 - (1.0 - cosine) * sharpness * 0.25, 0.0);
    near *= near;
    return near * near;
}

// What a fully glossy surface adds to its colour, and in `a` how much of that colour it hides.
vec4 Reflection(vec3 sight, vec3 normal, float sunlit, float sharpGlint) {
    float facing = dot(sight, normal);
    vec3 mirrored = sight - 2.0 * facing * normal;
    float grazing = 1.0 - abs(facing);

    // A paler sky than the real one, whose deep blue would turn yellow paint green.
    vec3 sky = mix(SkyColor(mirrored.y), uHorizon.rgb, 0.5);
    vec3 seen = mix(uGroundReflection.rgb, sky, clamp(mirrored.y * 9.0 + 0.9, 0.0, 1.0));
    // The studio lamps. Outdoors they are dark, but sharing the shader makes the garage load faster.
    float strips = clamp(1.6 - abs(abs(mirrored.x) - 0.34) * 9.0, 0.0, 1.0) *
                   clamp(mirrored.y * 5.0 - 1.6, 0.0, 1.0);
    float rim = clamp(1.4 - abs(mirrored.y - 0.16) * 14.0, 0.0, 1.0);
    seen += (strips * 2.6 + rim * 1.1) * uGroundReflection.w;
    float strength = 0.12 + 0.5 * grazing * grazing * grazing;
    float towardSun = dot(mirrored, uToSun.xyz);
    float glint = Highlight(towardSun, 140.0) * sharpGlint + Highlight(towardSun, 7.0) * 0.14;
    return vec4(seen * strength + glint * sunlit, strength);
}
