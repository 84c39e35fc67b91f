#pragma once
// One reminder's text: the title the device shows and the line under it.

#include <string>

namespace brv {

struct NotificationData {
    NotificationData(std::string caption, std::string description)
        : Caption(std::move(caption)), Description(std::move(description)) {}

    std::string Caption;
    std::string Description;
};

}  // namespace brv
