// Compiled once for each mix of features in use, so that no pixel pays for what it lacks.
uniform vec4 uColor;
uniform vec4 uGlow; // Emission, and the gloss.
uniform sampler2D uTexture;
uniform sampler2D uDecal;
uniform sampler2DShadow uShadowMap;

in vec4 vShade;
in vec4 vSun;
flat in vec3 vHorizon;
flat in vec3 vEmission;
#ifdef SHADOW
flat in vec2 vShadowCenter;
in vec3 vShadow;
#endif
#if defined(TEXTURE) || defined(DECAL) || defined(MARKING)
in vec2 vUv;
#endif
#ifdef GLOSS
in vec3 vNormal;
#endif
#if defined(GLOSS) || defined(WATER)
in vec3 vSight;
#endif
#ifdef VERTEX_GLOSS
in vec4 vMirror;
#endif
out vec4 oColor;

float Sunlit() {
#ifdef SHADOW
#ifdef SOFT_SHADOW
    vec3 step = vec3(0.65, 0.3, 0.0) * uShadowArea.z;
    vec3 turned = vec3(-step.y, step.x, 0.0);
    float lit = 0.25 * (texture(uShadowMap, vShadow + step) + texture(uShadowMap, vShadow - step) +
                        texture(uShadowMap, vShadow + turned) + texture(uShadowMap, vShadow - turned));
#else
    float lit = texture(uShadowMap, vShadow);
#endif
    // Shadows fade out towards 3/8 of the map from its centre; the rest may be out of date.
    vec2 offset = vShadow.xy - vShadowCenter;
    return max(lit, min(dot(offset, offset) * (64.0 / 9.0) * 2.5 - 1.5, 1.0));
#else
    return 1.0;
#endif
}

#ifdef WATER
// Runs from -1 to 1 and back once for each unit, much like a sine.
vec4 Wave(vec4 phase) {
    vec4 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

vec3 Water(vec3 deep) {
    vec2 at = vSight.xz + uEye.xz;
    vec4 swell = Wave(at.x * vec4(0.031, -0.043, 0.017, 0.067) +
                      at.y * vec4(0.023, 0.019, -0.059, 0.041) + uEye.w * vec4(0.11, 0.13, 0.17, 0.19));
    vec4 ripple = Wave(at.x * vec4(0.21, -0.13, 0.37, -0.31) + at.y * vec4(0.09, 0.25, -0.19, -0.43) +
                       uEye.w * vec4(0.31, 0.37, 0.47, 0.53) + swell * 0.3);
    float closeness = inversesqrt(dot(vSight, vSight));
    vec3 sight = vSight * closeness;
    // Waves that are too small to see from here would only flicker.
    vec4 waves = swell * min(closeness * 130.0, 1.0) * 0.03 +
                 ripple * clamp(closeness * 45.0 - 0.2, 0.0, 1.0) * 0.04;
    vec3 normal = vec3(waves.x - waves.y + waves.w, 1.0, waves.z + waves.y - waves.w * 0.5);
    float facing = dot(sight, normal);
    vec3 mirrored = sight - 2.0 * facing * normal;
    float grazing = clamp(1.0 + facing, 0.0, 1.0);
    grazing *= grazing;
    vec3 color = mix(deep * (1.0 + dot(waves, vec4(0.7))), SkyColor(mirrored.y + 0.1),
                     0.05 + 0.6 * grazing * grazing);
    return color + Highlight(min(dot(mirrored, uToSun.xyz), 1.0), 30.0) * 0.35;
}
#endif

void main() {
    float sunlit = Sunlit();
#ifdef UNLIT
    vec4 color = vShade;
#else
    vec4 color = vec4(vShade.rgb + vSun.rgb * sunlit, vShade.a);
#endif

#if defined(DISTANCE_FIELD)
    float field = texture(uTexture, vUv).a;
    color.a *= clamp((field - 0.5) / max(fwidth(field), 0.001) + 0.5, 0.0, 1.0);
#elif defined(TEXTURE)
    color *= texture(uTexture, vUv);
#endif
#ifdef CUTOUT
    if (color.a < 0.5)
        discard;
#endif
#ifdef DECAL
    vec4 decal = texture(uDecal, vUv);
    color.rgb *= mix(uColor.rgb, decal.rgb, decal.a);
#endif
#ifdef MARKING
    vec2 inside = min(min(vUv, 1.0 - vUv) / max(fwidth(vUv), 1e-5) * 1.2, 1.0);
    color.a *= max(min(inside.x, inside.y), 0.0);
#endif

#if defined(GLOSS) || defined(VERTEX_GLOSS)
#ifdef GLOSS
    vec4 mirror = Reflection(normalize(vSight), normalize(vNormal), sunlit, 0.8) * uGlow.a;
#else
    vec4 mirror = vMirror;
#endif
#ifdef BLENDED
    color.a = mix(color.a, 1.0, min(max(mirror.a, mirror.g), 1.0));
#else
    mirror *= color.a;
#endif
    color.rgb = color.rgb * (1.0 - mirror.a) + mirror.rgb;
#endif
#ifdef WATER
    color.rgb = Water(color.rgb);
#endif
    color.rgb += vEmission;

    float haze = clamp(vSun.a, 0.0, 1.0);
#ifdef ADDITIVE
    oColor = vec4(color.rgb, color.a * (1.0 - haze));
#else
    oColor = vec4(mix(color.rgb, vHorizon, haze), color.a);
#endif
}
