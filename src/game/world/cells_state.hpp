#pragma once
#include <nlohmann/json.hpp>

namespace qv {

// The state dump's "cells": for each grid manager, by its object's name, the coordinates [x, y]
// of its live cells, sorted by row, then column.
nlohmann::json CellsState();

}  // namespace qv
