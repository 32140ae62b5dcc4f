/*
 * Passes the switch on to the box collider, if its handle still resolves.
 */
#include "game/world/cube_nb_dect.hpp"

#include "engine/physics/collider.hpp"

namespace qv {

void CubeNbDect::Dect(bool on) {
    if (BoxCollider* box = boxCollider.Get()) box->SetEnabled(on);
}

}  // namespace qv
