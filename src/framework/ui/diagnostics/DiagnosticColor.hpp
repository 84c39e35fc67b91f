#pragma once
// The colours a diagnostic line can be declared with.

namespace brv {

enum class DiagnosticColor { Blue = 0, White = 1 };

}  // namespace brv
