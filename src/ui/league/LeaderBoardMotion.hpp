#pragma once
// How the boards of the competition screen move. A board leaves with its header sliding out to
// the left and its rows after it, and is destroyed a second later; a board that changes what it
// shows takes its rows out, empties its list, fills it afresh and takes taps again once the new
// rows are in.

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/core/Lifetime.hpp"
#include "engine/routine/Routine.hpp"

namespace brv {

class Component;
class SimpleVList;

class LeaderBoardMotion {
public:
    static constexpr float kHideDuration = 1.0f;  // s from close to the board's destruction
    static constexpr float kRowsOut = 0.8f;       // s for the old rows to leave
    static constexpr float kEmptied = 0.06f;      // s between emptying the list and refilling it
    static constexpr float kRowsIn = 0.8f;        // s for the new rows to come in
    // Rows a board's list builds a frame: a tall window's screenful first, the rest below the
    // fold in the frames after, while the first ones slide in.
    static constexpr size_t kRowsAtOnce = 12;

    // Input of the board's canvas off, the header at that path out to the left (kept), every
    // row out, the list's scroll view back to its top; the board is destroyed after
    // kHideDuration.
    static void close(Component& board, std::string_view header, SimpleVList* list);
    // The change of content: input off and rows out, the list emptied, refill run and the slide
    // sound played, input on again once the rows are in.
    static Routine swap(Component& board, Handle<SimpleVList> list, std::function<void()> refill);
    // The list's scroll view (the parent of the list's object) back to its top.
    static void scrollToTop(SimpleVList* list);
    static void hideRows(Component& board);
};

}  // namespace brv
