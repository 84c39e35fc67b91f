/*
 * Ends the whole object that carries a widget, not the component alone.
 */
#include "ui/widgets/InstanceSlot.hpp"

#include "engine/core/Engine.hpp"

namespace brv {

void destroyObjectOf(Component& widget) { widget.engine().destroy(&widget.gameObject()); }

}  // namespace brv
