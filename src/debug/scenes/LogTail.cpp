/*
 * Collects log lines in a shared, locked buffer and, in update, joins them into one text whenever
 * something new has arrived.
 */
#include "debug/scenes/LogTail.hpp"

#include "base/log/Log.hpp"
#include "engine/ui/UiText.hpp"

namespace brv {

void LogTail::awake() {
    // Captures the buffer's shared pointer, not the component, so a call still running after
    // onDestroy writes to live memory.
    listener_ = log::addListener([lines = lines_](log::Level, std::string_view line) {
        std::lock_guard lock(lines->mutex);
        lines->lines.emplace_back(line);
        if (lines->lines.size() > kLines) lines->lines.pop_front();
        lines->changed = true;
    });
}

void LogTail::update() {
    std::string shown;
    {
        std::lock_guard lock(lines_->mutex);
        if (!lines_->changed) return;
        lines_->changed = false;
        for (const std::string& line : lines_->lines) shown += line + "\n";
    }
    if (UiText* t = text.get()) t->setText(shown);
}

void LogTail::onDestroy() { log::removeListener(listener_); }

}  // namespace brv
