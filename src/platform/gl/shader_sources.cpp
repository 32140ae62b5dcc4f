#include "platform/gl/shader_sources.hpp"

namespace qv::ShaderSources {

// Fog shared by the scene's fragment shaders: 1 where there is none, toward 0 far away. Every
// mode is one expression (the renderer sets the unused terms to no-ops), so a fragment pays for
// one exp2 and no branches: linear is clamp(d * scale + offset), the exponential modes are
// exp2(-d * (k1 + k2 * d)).
#define QV_FOG                                                                            \
    "uniform vec3 uFogColor;\n"                                                           \
    "uniform vec2 uFogLinear;\n" /* scale, offset */                                      \
    "uniform vec2 uFogExp;\n"    /* k1, k2 */                                             \
    "float FogFactor(float d) {\n"                                                        \
    "    return min(clamp(d * uFogLinear.x + uFogLinear.y, 0.0, 1.0), exp2(-d * (uFogExp.x + uFogExp.y * d)));\n" \
    "}\n"

// A soft edge fades the silhouette out where the surface turns away from the eye (clouds: solid
// in the middle, no hard rim). It is clear a little before the surface turns edge on: the
// outermost vertices of a rounded mesh still face the eye by up to about a quarter, and a fade
// that only ends at zero leaves the silhouette's polygon showing. 1 without uSoftEdge.
#define QV_SOFT_EDGE                                                                      \
    "uniform float uSoftEdge;\n"                                                          \
    "float SoftEdge(vec3 n, vec3 v) {\n"                                                  \
    "    return uSoftEdge > 0.0 ? smoothstep(0.4 * uSoftEdge, uSoftEdge, abs(dot(n, v))) : 1.0;\n" \
    "}\n"

// Meshes without colours of their own are drawn by programs built without QV_VERTEX_COLOR: one
// interpolated input less per triangle, which the software rasteriser pays for in its set-up.
#define QV_VERTEX_COLOR_IN \
    "#ifdef QV_VERTEX_COLOR\nin vec4 vColor;\n#else\nconst vec4 vColor = vec4(1.0);\n#endif\n"

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
#ifdef QV_VERTEX_COLOR
layout(location = 2) in vec4 aColor;
out vec4 vColor;
#endif
layout(location = 4) in mat4 aModel;
#ifdef QV_INSTANCE_FLOATS
layout(location = 8) in vec2 aInstanceFloats;  // "_Strength", "_GlowRange"
flat out vec2 vInstanceFloats;
#endif
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
void main() {
#ifdef QV_INSTANCE_FLOATS
    vInstanceFloats = aInstanceFloats;
#endif
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The cofactor matrix turns normals as the inverse transpose does, up to a length the
    // fragment shader normalises away, and costs three cross products instead of an inverse.
    mat3 m = mat3(aModel);
    vNormal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
#ifdef QV_VERTEX_COLOR
    vColor = aColor;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = QV_FOG QV_SOFT_EDGE QV_VERTEX_COLOR_IN R"(
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColor;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uRimColor;
uniform float uRimRange;
uniform vec4 uBackColor;
uniform float uOpacity;
void main() {
#ifdef QV_EMISSION_ONLY
    // The glow buffer's share: the light the surface gives off, nothing it reflects.
    fragColor = vec4(uEmission * FogFactor(length(uEye - vWorld)), uOpacity);
    return;
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = uEye - vWorld;
    float dist = length(toEye);
    vec3 v = toEye / max(dist, 1e-4);
    // Half-wrapped diffuse keeps the shaded side from going flat.
    float ndl = max(dot(n, -uLightDir), 0.0);
    float wrapped = max(dot(n, -uLightDir) * 0.8 + 0.2, 0.0);
    vec4 albedo = uColor * vColor;
    vec3 c = albedo.rgb * (uAmbient + uLightColor * wrapped);
    c = mix(c, uBackColor.rgb, uBackColor.a * (1.0 - ndl));
    vec3 h = normalize(v - uLightDir);
    // The specular power 48 as (x^16)^3 by squaring: pow costs a log and an exp per fragment.
    float spec = max(dot(n, h), 0.0);
    spec *= spec;
    spec *= spec;
    spec *= spec;
    spec *= spec;  // x^16
    c += uLightColor * (spec * spec * spec) * 0.25;
    float rim = pow(1.0 - max(dot(n, v), 0.0), max(uRimRange, 0.01));
    c += uRimColor * rim + uEmission;
    c = mix(uFogColor, c, FogFactor(dist));
    fragColor = vec4(c, albedo.a * uOpacity * SoftEdge(n, v));
}
)";

// Where a surface hides the glow behind it, into the glow buffer's depth only: everywhere for a
// solid one; for one that lets light through, on a 4x4 ordered dither of its opacity, so that a
// share of the texels behind it as large as its opacity is hidden and the blur averages them
// into a dimmer glow.
const char* const kCoverFragment = QV_SOFT_EDGE QV_VERTEX_COLOR_IN R"(
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColor;
uniform vec3 uEye;
uniform vec4 uColor;
uniform float uOpacity;
const float kDither[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
void main() {
    float a = uColor.a * vColor.a * uOpacity;
    if (uSoftEdge > 0.0) a *= SoftEdge(normalize(vNormal), normalize(uEye - vWorld));
    ivec2 p = ivec2(gl_FragCoord.xy) & 3;
    if (a * 16.0 < kDither[p.y * 4 + p.x] + 0.5) discard;
    fragColor = vec4(0.0);
}
)";

const char* const kUnlitFragment = QV_FOG QV_VERTEX_COLOR_IN R"(
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColor;
uniform vec3 uEye;
uniform vec4 uColor;
uniform float uOpacity;
void main() {
    vec4 c = uColor * vColor;
    fragColor = vec4(mix(uFogColor, c.rgb, FogFactor(length(uEye - vWorld))), c.a * uOpacity);
}
)";

const char* const kGlowFragment = QV_FOG QV_VERTEX_COLOR_IN R"(
in vec3 vWorld;
in vec3 vNormal;
flat in vec2 vInstanceFloats;  // strength, glow range
out vec4 fragColor;
uniform vec3 uEye;
uniform vec4 uColor;
uniform float uGlow;
uniform float uOpacity;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uEye - vWorld;
    float dist = length(toEye);
    float facing = abs(dot(n, toEye / max(dist, 1e-4)));
    float glow = pow(facing, max(vInstanceFloats.y, 0.01)) * (vInstanceFloats.x * uGlow);
    vec4 c = uColor * vColor;
    // Added light: the fog dims it instead of tinting it.
    fragColor = vec4(c.rgb, clamp(c.a * glow * uOpacity * FogFactor(dist), 0.0, 1.0));
}
)";

const char* const kRibbonVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kRibbonFragment = QV_FOG R"(
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform vec3 uEye;
uniform vec4 uColor;
uniform float uOpacity;
uniform int uAdditive;
void main() {
    // Soft across the width. A ribbon a few pixels wide falls off evenly from its middle to its
    // edges, which keeps a thin line's light the same wherever it crosses the pixel grid.
    float across = 1.0 - abs(vUv.y * 2.0 - 1.0);
    float halfPixels = 0.5 / max(fwidth(vUv.y), 1e-4);
    float edge = mix(across, smoothstep(0.0, 0.7, across), clamp((halfPixels - 1.0) * 0.5, 0.0, 1.0));
    vec4 c = uColor * vColor;
    float fog = FogFactor(length(uEye - vWorld));
    vec3 rgb = uAdditive == 1 ? c.rgb : mix(uFogColor, c.rgb, fog);
    float a = c.a * edge * uOpacity * (uAdditive == 1 ? fog : 1.0);
    fragColor = vec4(rgb, a);
}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec3 vWorld;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vec3 world = aPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aPositionSize.w;
    vWorld = world;
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = QV_FOG R"(
in vec3 vWorld;
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
uniform vec3 uEye;
uniform vec4 uColor;
uniform float uOpacity;
uniform int uAdditive;
uniform int uTextured;
uniform sampler2D uTexture;
void main() {
    float shape;
    if (uTextured == 1) {
        shape = texture(uTexture, vCorner + 0.5).a;
    } else {
        float d = length(vCorner) * 2.0;
        shape = clamp(1.0 - d * d, 0.0, 1.0);
        shape *= shape;
    }
    vec4 c = uColor * vColor;
    float fog = FogFactor(length(uEye - vWorld));
    vec3 rgb = uAdditive == 1 ? c.rgb : mix(uFogColor, c.rgb, fog);
    float a = c.a * shape * uOpacity * (uAdditive == 1 ? fog : 1.0);
    if (a <= 0.002) discard;
    fragColor = vec4(rgb, a);
}
)";

// One triangle over the whole screen; each pixel's view direction picks its sky colour.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vDirection;
out vec4 fragColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uNadir;
void main() {
    float up = normalize(vDirection).z;  // the world's height axis
    // A narrow haze band at the horizon, deepening quickly above and below it.
    vec3 c = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.4)) : mix(uHorizon, uNadir, pow(-up, 0.5));
    fragColor = vec4(c, 1.0);
}
)";

// Rectangles of the screen given in its normalised coordinates, with the screen's texture
// coordinates.
const char* const kScreenVertex = R"(
layout(location = 0) in vec2 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 1.0, 1.0);
}
)";

// The solid background graded from the top of the screen to the bottom and darkened toward the
// corners.
const char* const kBackdropFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform float uVignette;
void main() {
    vec2 c = vUv - 0.5;
    fragColor = vec4(mix(uBottom, uTop, vUv.y) * (1.0 - uVignette * dot(c, c) * 2.0), 1.0);
}
)";

// A small blur in both directions at once, in nine bilinear reads: the centre and eight reads
// uStep off it (1.2 texels in the first pass: each takes 0.8 of the next texel and 0.2 of the
// one after, so along each axis the texels two off, one off and in the middle weigh 0.05, 0.2
// and 0.5; later passes step further).
const char* const kBlurFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uStep;
void main() {
    vec2 d = uStep;
    vec3 c = texture(uSource, vUv).rgb * 0.25;
    c += (texture(uSource, vUv + vec2(d.x, 0.0)).rgb + texture(uSource, vUv - vec2(d.x, 0.0)).rgb +
          texture(uSource, vUv + vec2(0.0, d.y)).rgb + texture(uSource, vUv - vec2(0.0, d.y)).rgb) * 0.125;
    c += (texture(uSource, vUv + d).rgb + texture(uSource, vUv - d).rgb + texture(uSource, vUv + vec2(d.x, -d.y)).rgb +
          texture(uSource, vUv + vec2(-d.x, d.y)).rgb) * 0.0625;
    fragColor = vec4(c, 1.0);
}
)";

// The screen: the resolved scene with the blurred glow laid on as a screen blend
// (1 - (1 - a)(1 - b)), so light brightens without burning to white. Without a scene texture
// the glow alone is written and the blend unit lays it on the scene drawn in place.
const char* const kComposeFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform int uHasScene;
uniform int uHasGlow;
uniform float uGlowIntensity;
void main() {
    vec3 glow = uHasGlow == 1 ? min(texture(uGlow, vUv).rgb * uGlowIntensity, vec3(1.0)) : vec3(0.0);
    if (uHasScene == 0) {
        fragColor = vec4(glow, 1.0);
        return;
    }
    vec3 scene = texture(uScene, vUv).rgb;
    fragColor = vec4(1.0 - (1.0 - scene) * (1.0 - glow), 1.0);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;  // offset from the quad's centre, half its size
layout(location = 4) in float aRadius;
layout(location = 5) in vec4 aClip;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out float vRadius;
out vec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vRadius = aRadius;
    vClip = aClip;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in float vRadius;
in vec4 vClip;
out vec4 fragColor;
uniform vec2 uScreen;
uniform int uTextureMode;  // 0 none, 1 coverage in red (a glyph atlas), 2 colour
uniform sampler2D uTexture;
void main() {
    // The clip rectangle is in pixels from the top left.
    vec2 p = vec2(gl_FragCoord.x, uScreen.y - gl_FragCoord.y);
    if (p.x < vClip.x || p.y < vClip.y || p.x >= vClip.z || p.y >= vClip.w) discard;
    vec4 c = vColor;
    if (uTextureMode == 1) c.a *= texture(uTexture, vUv).r;
    else if (uTextureMode == 2) c *= texture(uTexture, vUv);
    if (vRadius > 0.0) {
        vec2 q = abs(vShape.xy) - vShape.zw + vRadius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

#undef QV_FOG
#undef QV_SOFT_EDGE
#undef QV_VERTEX_COLOR_IN

}  // namespace qv::ShaderSources
