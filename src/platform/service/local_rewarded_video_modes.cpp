// The local service's fault modes by their command-line names, apart from the service itself so
// that the command line's reader needs nothing else of it.
#include <array>
#include <utility>

#include "platform/service/local_rewarded_video.hpp"

namespace qv {

namespace {

constexpr std::array<std::pair<LocalRewardedVideo::Mode, std::string_view>, 8> kModeNames{{
    {LocalRewardedVideo::Mode::Ok, "ok"},
    {LocalRewardedVideo::Mode::NeverReady, "never-ready"},
    {LocalRewardedVideo::Mode::RenderFail, "render-fail"},
    {LocalRewardedVideo::Mode::Skip, "skip"},
    {LocalRewardedVideo::Mode::FillFail, "fill-fail"},
    {LocalRewardedVideo::Mode::ShowFail, "show-fail"},
    {LocalRewardedVideo::Mode::VideoError, "video-error"},
    {LocalRewardedVideo::Mode::NoAds, "no-ads"},
}};

}  // namespace

std::optional<LocalRewardedVideo::Mode> LocalRewardedVideo::ModeNamed(std::string_view name) {
    for (const auto& [mode, n] : kModeNames) {
        if (n == name) return mode;
    }
    return std::nullopt;
}

std::string_view LocalRewardedVideo::NameOf(Mode mode) {
    for (const auto& [m, n] : kModeNames) {
        if (m == mode) return n;
    }
    return "ok";
}

std::string LocalRewardedVideo::ModeNames() {
    std::string names;
    for (const auto& [mode, n] : kModeNames) {
        if (!names.empty()) names += ", ";
        names += n;
    }
    return names;
}

}  // namespace qv
