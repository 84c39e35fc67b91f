#pragma once
// Base of every list row: the component on the root object of a row template. The list gives the
// row its data and its place; the row draws itself from the data in its next frame update (once,
// however often the data changed meanwhile) and answers the taps on its element.

#include <any>

#include "engine/core/Component.hpp"

namespace brv {

class ARender : public Component {
public:
    const std::any& data() const { return _data; }
    // Stores the element, marks the row for redraw and calls onSetData at once.
    void setData(std::any data);
    // The data as a T, or null when it holds something else.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }
    bool needRefreshView() const { return _needRefreshView; }
    void setNeedRefreshView(bool on) { _needRefreshView = on; }

    // Position in the list, set by the list (0 for rows added by insertion).
    int renderOrder = 0;
    // A tap also makes the parent list select this row.
    bool needUpdateSelectRender = false;
    // While false the row ignores taps (presses and releases still arrive).
    bool canClick = true;

    virtual void onSetData() {}
    // Draws the row from its data; overrides call the base, which clears the pending redraw.
    virtual void refreshView() { _needRefreshView = false; }
    virtual void onClickRender();
    virtual void onSelect() {}
    virtual void onDisSelect() {}
    virtual void onMouseDown() {}
    virtual void onMouseUp() {}

    // What the toolkit's tap, press and release on the row's element lead to.
    void pointerClick();
    void pointerDown() { onMouseDown(); }
    void pointerUp() { onMouseUp(); }

protected:
    void awake() override;
    void update() override;

private:
    std::any _data;
    bool _needRefreshView = false;
};

}  // namespace brv
