#pragma once
// Every typed UI element component.

#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiInputField.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiSlider.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/ui/UiToggle.hpp"
