uniform sampler2D uTexture; // The clouds: half of the way round, from the horizon up.

in vec3 vSight;
out vec4 oColor;

void main() {
    vec3 sight = normalize(vSight);
    vec3 color = SkyColor(sight.y);

    float offSun = 1.0 - dot(sight, uToSun.xyz);
    float halo = max(1.0 - offSun * 3.0, 0.0);
    halo *= halo;
    float disc = clamp((0.0011 - offSun) * 2500.0, 0.0, 1.0);
    color += vec3(1.0, 0.9, 0.66) * (halo * halo * 0.3 + 0.0006 / (offSun + 0.002) + disc) * uZenith.w;

    // The bearing, from 0 to 1 in half a turn: near enough to an arc tangent.
    float across = sight.x / (abs(sight.x) + abs(sight.z) + 1e-6);
    across *= 1.0 + 0.3 * (1.0 - abs(across)) * (2.0 * abs(across) - 1.0);
    float bearing = across * (sight.z < 0.0 ? -0.5 : 0.5) + uEye.w / 1800.0;
    vec4 cloud = texture(uTexture, vec2(bearing, clamp(1.0 - sight.y * 2.6, 0.004, 0.996)));
    oColor = vec4(mix(color, cloud.rgb, cloud.a * uZenith.w), 1.0);
}
