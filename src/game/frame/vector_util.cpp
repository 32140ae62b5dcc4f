#include "game/frame/vector_util.hpp"

#include <algorithm>
#include <cmath>

namespace qv {

float VectorUtil::GetZRotateAngle(const glm::vec2& from, const glm::vec2& to) {
    const double magnitudes = std::sqrt(double(from.x) * from.x + double(from.y) * from.y) *
                              std::sqrt(double(to.x) * to.x + double(to.y) * to.y);
    if (magnitudes < 1e-15) return 0.0f;
    const double dot = double(from.x) * to.x + double(from.y) * to.y;
    const auto angle = float(std::acos(std::clamp(dot / magnitudes, -1.0, 1.0)) * 57.29578);
    const double cross = double(from.x) * to.y - double(from.y) * to.x;
    return cross > 0 ? angle : -angle;
}

}  // namespace qv
