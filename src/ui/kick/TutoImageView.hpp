#pragma once
// A picture lesson over the kick scene, "ui/TutoImageView", which stops the clock while it is
// open: type 0 shows how a kick is made (the picture "Panel/t0" and the text "imageTuto0"),
// type 1 why a drag was cancelled (the text "imageTuto1"). Its button, or the back key, closes
// it and sets the clock going again.

#include "engine/core/Component.hpp"

namespace brv {

class TutoImageView : public Component {
public:
    static constexpr const char* kTemplate = "ui/TutoImageView";
    static constexpr int kPictures = 3;  // "Panel/t0" to "Panel/t2"

    // Stops the clock at once and opens the lesson of the type (0 or 1).
    static TutoImageView* create(int type);

    int type() const { return _type; }
    void close();

protected:
    void start() override;

private:
    int _type = 0;
    bool _closed = false;
};

}  // namespace brv
