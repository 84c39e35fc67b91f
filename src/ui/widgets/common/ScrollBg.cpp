/*
 * Adds drift times frame time to a running offset, so the speed does not depend on the frame rate.
 */
#include "ui/widgets/common/ScrollBg.hpp"

#include "engine/core/Engine.hpp"

namespace brv {

void ScrollBg::update() {
    vec += kDrift * engine().clock().deltaTime;
    mat.textureOffset = vec;
    if (render) render->setMaterial(mat);
}

}  // namespace brv
