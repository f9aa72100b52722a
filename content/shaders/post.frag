uniform sampler2D uTexture;
uniform vec4 uColor; // The colour filter.
uniform vec4 uPost;  // Distortion, aberration, contrast and saturation.
uniform vec4 uSource; // The share of the texture that holds the picture, and the size of a texel.

in vec2 vScreen;
out vec4 oColor;

const vec3 kLuma = vec3(0.3, 0.59, 0.11);

vec3 Scene(vec2 uv) {
    return textureLod(uTexture, min(uv, uSource.xy - 0.5 * uSource.zw), 0.0).rgb;
}

#ifdef SMOOTH_EDGES
// Finds which way an edge runs, and blurs along it. Pixels are shaded four at a time, so each looks
// at one corner of their square only, and the derivatives tell it about the others.
vec3 Seen(vec2 uv) {
    vec2 corner = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float luma = dot(Scene(uv + corner * uSource.zw), kLuma);
    vec2 along = vec2(dFdy(luma), -dFdx(luma));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.02), -3.0, 3.0) * uSource.zw * 0.3;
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
    vec2 middle = 0.5 * uSource.xy;
    vec2 from = vScreen * middle * (1.0 + bend * outward - max(bend, 0.0));
#ifdef ABERRATION
    // Green comes half from each side, which saves a look-up and blurs the borders as speed would.
    vec2 fringe = from * outward * uPost.y * 0.02;
    vec3 color = mix(Seen(middle + from - fringe), Seen(middle + from + fringe), vec3(0.15, 0.5, 0.85));
#else
    vec3 color = Seen(middle + from);
#endif
#ifdef GRADE
    color = (color * uColor.rgb - 0.5) * uPost.z + 0.5;
    color = mix(vec3(dot(color, kLuma)), color, uPost.w);
#endif
    oColor = vec4(color, 1.0);
}
