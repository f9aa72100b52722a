uniform sampler2D uTexture;
uniform vec4 uColor; // The colour filter.
uniform vec4 uPost;  // Distortion, aberration, contrast and saturation.

in vec2 vScreen;
out vec4 oColor;

const vec3 kLuma = vec3(0.3, 0.59, 0.11);

vec3 Scene(vec2 uv) {
    return textureLod(uTexture, uv, 0.0).rgb;
}

#ifdef SMOOTH_EDGES
// Finds which way an edge runs from four neighbours, and blurs along it.
vec3 Seen(vec2 uv) {
    vec2 texel = 1.0 / vec2(textureSize(uTexture, 0));
    vec4 around = vec4(dot(Scene(uv + texel * vec2(-0.5, -0.5)), kLuma),
                       dot(Scene(uv + texel * vec2(0.5, -0.5)), kLuma),
                       dot(Scene(uv + texel * vec2(-0.5, 0.5)), kLuma),
                       dot(Scene(uv + texel * vec2(0.5, 0.5)), kLuma));
    vec2 along = vec2(dot(around, vec4(-1, -1, 1, 1)), dot(around, vec4(1, -1, 1, -1)));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * texel * 0.3;
    return (Scene(uv + along) + Scene(uv - along)) * 0.5;
}
#else
#define Seen Scene
#endif

void main() {
    // The corners stay put when the middle swells, and draw in when it shrinks, so that nothing is
    // ever read from outside the picture.
    float outward = dot(vScreen, vScreen) * 0.5;
    float bend = uPost.x * 0.3;
    vec2 from = vScreen * 0.5 * (1.0 + bend * outward - max(bend, 0.0));
#ifdef ABERRATION
    // Green comes half from each side, which saves a look-up and blurs the borders as speed would.
    vec2 fringe = from * outward * uPost.y * 0.02;
    vec3 color = mix(Seen(0.5 + from - fringe), Seen(0.5 + from + fringe), vec3(0.15, 0.5, 0.85));
#else
    vec3 color = Seen(0.5 + from);
#endif
#ifdef GRADE
    color = (color * uColor.rgb - 0.5) * uPost.z + 0.5;
    color = mix(vec3(dot(color, kLuma)), color, uPost.w);
#endif
    oColor = vec4(color, 1.0);
}
