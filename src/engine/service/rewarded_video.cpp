#include "engine/service/rewarded_video.hpp"

namespace qv {

namespace {
NullRewardedVideo nullVideo;
RewardedVideo* installed = nullptr;
}  // namespace

RewardedVideo& RewardedVideo::Get() { return installed ? *installed : nullVideo; }

void RewardedVideo::Install(RewardedVideo* video) { installed = video; }

}  // namespace qv
