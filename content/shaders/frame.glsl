// Put in front of every shader. Colours are mixed as they are displayed, with no conversion to
// linear light: that suits the flat style, and saves every pixel two powers.
precision highp float;
precision highp sampler2DShadow;

// Mirrors FrameUniforms in src/host/render/ScenePass.cpp.
layout(std140) uniform Frame {
    mat4 uViewProjection;
    mat4 uToSky;            // From the screen to a direction in the world.
    vec4 uEye;              // w: seconds.
    vec4 uToSun;
    vec4 uSunLight;
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uZenith;           // w: opacity of the clouds and the sun.
    vec4 uHorizon;
    vec4 uGroundReflection; // w: strength of the studio lamps.
    vec4 uHaze;             // x, y: scale and offset from depth to haze.
    mat4 uToShadow;         // From the world to the shadow map's u, v and depth.
    vec4 uShadowArea;       // xy: centre in u, v. z: one texel in u, v. w: one texel in metres.
};

// The sky without sun or clouds; `up` is the sine of the angle above the horizon.
vec3 SkyColor(float up) {
    float low = 1.0 - clamp(up, 0.0, 1.0);
    low *= low;
    return mix(uZenith.rgb, uHorizon.rgb, low * low);
}
