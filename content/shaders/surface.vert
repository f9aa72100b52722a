// All lighting but the shadow and the finer reflections is done here, once for each vertex.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat3x4 aWorldRows;

uniform vec4 uColor;
uniform vec4 uGlow; // Emission, and the gloss.
uniform vec2 uUvOffset;

out vec4 vShade; // The colour in shadow, and the opacity.
out vec4 vSun;   // What sunlight adds, and the haze.
// Uniforms, handed on: a software renderer reads these faster than it reads those.
flat out vec3 vHorizon;
flat out vec3 vEmission;
#ifdef SHADOW
flat out vec2 vShadowCenter;
out vec3 vShadow;
#endif
#if defined(TEXTURE) || defined(DECAL) || defined(MARKING)
out vec2 vUv;
#endif
#ifdef GLOSS
out vec3 vNormal;
#endif
#if defined(GLOSS) || defined(WATER)
out vec3 vSight;
#endif
#ifdef VERTEX_GLOSS
out vec4 vMirror;
#endif

void main() {
    vec3 position = vec4(aPosition, 1.0) * aWorldRows;
#ifdef BENDS
    // A garden's plants lie flat under the car that drives through them; see Flattening.h.
    vec2 along = uFlatReach.xz;
    vec2 off = position.xz - uFlatFoot.xz;
    float share = clamp(dot(off, along) / max(dot(along, along), 1e-4), -1.0, 1.0);
    float gap = length(off - along * share) - uFlatFoot.w;
    float kept = mix(uFlatReach.w, 1.0, clamp(gap / uFlatReach.y, 0.0, 1.0));
    if (uFlatFoot.w > 0.0 && position.y > uFlatFoot.y)
        position.y = uFlatFoot.y + (position.y - uFlatFoot.y) * kept;
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
    vHorizon = uHorizon.rgb;
    vEmission = uGlow.rgb;
    float haze = gl_Position.w * uHaze.x + uHaze.y;
#ifdef DECAL
    vec4 color = aColor * vec4(1.0, 1.0, 1.0, uColor.a);
#else
    vec4 color = aColor * uColor;
#endif

#ifdef UNLIT
    vShade = color;
    vSun = vec4(0.0, 0.0, 0.0, haze);
#else
    vec3 normal = normalize(vec4(aNormal, 0.0) * aWorldRows);
    // The small sideways term keeps two shaded walls of one corner apart.
    vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) + normal.z * 0.045;
    float sun = sqrt(max(dot(normal, uToSun.xyz), 0.0));
    vShade = vec4(color.rgb * ambient, color.a);
    vSun = vec4(color.rgb * uSunLight.rgb * sun, haze);
#endif

#ifdef SHADOW
    // Steep faces look the shadow up a little way off themselves, or they would shade themselves.
    vec3 clearance = normal * (uShadowArea.w * 1.5 * (1.0 - normal.y * normal.y) + 0.03);
    vShadowCenter = uShadowArea.xy;
    vShadow = (uToShadow * vec4(position + clearance, 1.0)).xyz;
#endif
#if defined(TEXTURE) || defined(DECAL) || defined(MARKING)
    vUv = aUv + uUvOffset;
#endif
#ifdef GLOSS
    vNormal = normal;
#endif
#if defined(GLOSS) || defined(WATER)
    vSight = position - uEye.xyz;
#endif
#ifdef VERTEX_GLOSS
    // No sharp glint: it would flash across a whole wall whenever it crossed a corner.
    vMirror = Reflection(normalize(position - uEye.xyz), normal, 1.0, 0.0) * uGlow.a;
#endif
}
