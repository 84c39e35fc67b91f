#pragma once
// Touch, mouse and key input, latched once per logic frame. The platform feeds raw events;
// game code asks per frame. Screen coordinates are layout points (the 720-wide reference layout,
// the same units as UI elements and cameras) from the bottom-left corner, y up.
// The mouse acts as a finger (pointer id 0).

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace brv {

// Letters beyond R and P, and Backspace, are read only by the debug shortcuts and test scenes.
enum class Key {
    Escape,
    Back,
    Space,
    Enter,
    Left,
    Right,
    Up,
    Down,
    R,
    P,
    F1,
    A,
    G,
    K,
    M,
    N,
    S,
    T,
    Backspace
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- platform side: events as they arrive
    void pointerDown(int id, glm::vec2 position);
    void pointerMove(int id, glm::vec2 position);
    void pointerUp(int id, glm::vec2 position);
    // Drops every pointer (the window lost focus or was resized mid-drag).
    void cancelPointers();
    void keyDown(Key key);
    void keyUp(Key key);
    void setScreenSize(int width, int height);
    // Whether the pointer is over an interactive UI element; the UI system sets it.
    void setPointerOverUi(bool over) { overUi_ = over; }

    // ---- engine side
    void beginFrame();

    // ---- game side
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }
    // The first pointer, as a mouse: button 0 down this frame, held, released this frame.
    bool pointerPressed() const { return blocked_ ? false : pressed_; }
    bool pointerHeld() const { return blocked_ ? false : held_; }
    bool pointerReleased() const { return blocked_ ? false : released_; }
    glm::vec2 pointerPosition() const { return position_; }
    bool keyPressed(Key key) const;
    bool keyHeld(Key key) const;
    // Escape, or the back key of a phone.
    bool backPressed() const { return keyPressed(Key::Escape) || keyPressed(Key::Back); }
    // The back press of this frame has been acted on: nothing later in the frame sees it.
    void takeBackPress();
    bool pointerOverUi() const { return overUi_; }

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // While blocked, no pointer or key reaches game code (a loading overlay is up).
    void setBlocked(bool blocked) { blocked_ = blocked; }
    bool blocked() const { return blocked_; }

private:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
        int id = 0;
        glm::vec2 position{0.0f};
        Key key = Key::Escape;
    };
    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    std::vector<Key> keysHeld_;
    std::vector<Key> keysPressed_;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    int primaryId_ = -1;
    glm::vec2 position_{0.0f};
    bool overUi_ = false;
    bool blocked_ = false;
    int width_ = 720;
    int height_ = 1280;
};

}  // namespace brv
