#pragma once
#include <string>

#include "engine/core/component.hpp"

namespace qv {

// A static layer of cloud pieces where 2D noise is low, built once at creation from a fixed seed,
// so the layer is the same on every start.
class GenerateClouds : public Component {
public:
    std::string cloudPrefab;  // the template of one piece
    float cloudScale = 17;
    float shapeScale = 12;
    int totalRange = 32;
    int density = 6;
    float height = 10;
    float thickness = 4;
    float CoverageRate = 0.16f;
    bool isEditting = false;  // rebuild every frame while the layer is tuned
    int oneSideAmount = 0;

    static constexpr uint64_t seed = 42;

    void Awake() override { Build(); }
    void Update() override;
    // Builds the layer once; later calls keep it.
    void Build();
    int pieceCount() const;

private:
    void Clear();

    bool built_ = false;
};

}  // namespace qv
