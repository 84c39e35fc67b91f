#include "debug/aids/BuffNameRender.hpp"

#include <string>

#include "engine/ui/UiWidgets.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {
namespace {
constexpr const char* kNoEffect = "-";  // a pair in use that has no effect
}  // namespace

void BuffNameRender::refreshView() {
    ARender::refreshView();
    const auto* name = dataAs<std::string>();
    if (auto* label = UiPath::get<UiText>(gameObject(), "Text"))
        label->setText(name && !name->empty() ? *name : kNoEffect);
}

}  // namespace brv
