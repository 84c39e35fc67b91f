#pragma once
// Conversions between the engine's UI values and the toolkit's.

#include <QMetaType>
#include <QVariant>

#include "engine/ui/UiBackend.hpp"

namespace brv {

UiValue fromVariant(const QVariant& value);
// Converted for a property of the given type (a vec4 becomes a colour for a colour property).
QVariant toVariant(const UiValue& value, QMetaType target);

}  // namespace brv
