#pragma once

namespace qv::ShaderSources {

// GLSL bodies written to compile as GLSL ES 3.00 and as GLSL 3.30 core; the version line and the
// precision statements are put in front per context. kLitFragment built with QV_EMISSION_ONLY
// writes only the light a surface gives off (the glow buffer's source).
extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kGlowFragment;
extern const char* const kCoverFragment;
extern const char* const kRibbonVertex;
extern const char* const kRibbonFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kScreenVertex;
extern const char* const kBackdropFragment;
extern const char* const kBlurFragment;
extern const char* const kComposeFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace qv::ShaderSources
