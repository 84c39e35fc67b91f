/*
 * Queues raw events as they arrive and applies them in beginFrame(), so an event that comes
 * mid-frame waits for the next call. beginFrame() first ages last frame's touches and clears the
 * one-frame flags, then replays the queue in order, updating the touch list, the one primary
 * pointer that stands in for a mouse, and the key lists. The key queries read that state and
 * answer false while input is blocked.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

namespace brv {

void Input::pointerDown(int id, glm::vec2 p) { queue_.push_back({Event::Kind::Down, id, p}); }
void Input::pointerMove(int id, glm::vec2 p) { queue_.push_back({Event::Kind::Move, id, p}); }
void Input::pointerUp(int id, glm::vec2 p) { queue_.push_back({Event::Kind::Up, id, p}); }
void Input::cancelPointers() { queue_.push_back({Event::Kind::Cancel}); }
void Input::keyDown(Key k) { queue_.push_back({Event::Kind::KeyDown, 0, {}, k}); }
void Input::keyUp(Key k) { queue_.push_back({Event::Kind::KeyUp, 0, {}, k}); }

void Input::setScreenSize(int width, int height) {
    // Kept at 1 or more, so a size reported as 0 cannot become a zero divisor.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void Input::beginFrame() {
    // Ended touches from last frame go; the rest become stationary until they move.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    pressed_ = false;
    released_ = false;
    keysPressed_.clear();

    auto find = [&](int id) {
        return std::find_if(touches_.begin(), touches_.end(),
                            [id](const Touch& t) { return t.id == id; });
    };
    for (const Event& e : queue_) {
        switch (e.kind) {
            case Event::Kind::Down: {
                if (find(e.id) != touches_.end()) break;  // a repeated down is ignored
                touches_.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
                // A finger becomes primary only when no other is; the rest exist as touches alone.
                // A down and an up in one queue leave pressed_ and released_ both true and held_
                // false, so a quick tap still shows.
                if (primaryId_ < 0) {
                    primaryId_ = e.id;
                    pressed_ = true;
                    held_ = true;
                    position_ = e.position;
                }
                break;
            }
            case Event::Kind::Move: {
                auto it = find(e.id);
                if (it != touches_.end()) {
                    // Several moves in one frame add up: x going from 10 to 13 to 18 gives a delta
                    // of 8.
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                    // Began outlasts a move in the same frame, or readers would miss the start of
                    // the touch.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                // With no primary pointer any move sets the position, which lets a mouse hover
                // without a button down.
                if (e.id == primaryId_ || primaryId_ < 0) position_ = e.position;
                break;
            }
            case Event::Kind::Up: {
                auto it = find(e.id);
                if (it != touches_.end()) {
                    it->position = e.position;
                    it->phase = TouchPhase::Ended;
                }
                if (e.id == primaryId_) {
                    primaryId_ = -1;
                    held_ = false;
                    released_ = true;
                    position_ = e.position;
                }
                break;
            }
            case Event::Kind::Cancel: {
                for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
                if (primaryId_ >= 0) released_ = true;
                primaryId_ = -1;
                held_ = false;
                break;
            }
            case Event::Kind::KeyDown:
                // A key already held may send further downs; only the first counts as a press.
                if (std::find(keysHeld_.begin(), keysHeld_.end(), e.key) == keysHeld_.end()) {
                    keysHeld_.push_back(e.key);
                    keysPressed_.push_back(e.key);
                }
                break;
            case Event::Kind::KeyUp:
                // keysPressed_ is left alone, so a key tapped within one frame still reads as
                // pressed.
                std::erase(keysHeld_, e.key);
                break;
        }
    }
    queue_.clear();
}

bool Input::keyPressed(Key key) const {
    if (blocked_) return false;
    return std::find(keysPressed_.begin(), keysPressed_.end(), key) != keysPressed_.end();
}

void Input::takeBackPress() {
    // keysHeld_ keeps the key, so a repeated down does not bring the press back.
    std::erase_if(keysPressed_, [](Key k) { return k == Key::Escape || k == Key::Back; });
}

bool Input::keyHeld(Key key) const {
    if (blocked_) return false;
    return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end();
}

}  // namespace brv
