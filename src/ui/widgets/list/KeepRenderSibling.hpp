#pragma once
// Marks a child of a list that is not a row (a header, a "more" button): it stays first, or last,
// after every rebuild or insertion of rows.

#include "engine/core/Component.hpp"

namespace brv {

class KeepRenderSibling : public Component {
public:
    explicit KeepRenderSibling(bool first = true) : keepInFirst(first) {}
    bool keepInFirst = true;
};

}  // namespace brv
