#pragma once
// The device's busy indicator. The local one is the UI template "ui/framework/BusyIndicator",
// laid over everything and kept across scene loads; a platform may install its own.

#include <memory>

#include "engine/core/Lifetime.hpp"

namespace brv {

class GameObject;

class BusyIndicator {
public:
    enum class Style { Small, Large };

    virtual ~BusyIndicator() = default;
    // The installed indicator, or the local one.
    static BusyIndicator& Current();
    static void Install(std::unique_ptr<BusyIndicator> indicator);

    virtual void SetStyle(Style style);
    virtual void Start();
    virtual void Stop();
    virtual bool Spinning() const;

private:
    Style _style = Style::Large;
    Handle<GameObject> _shown;
};

}  // namespace brv
