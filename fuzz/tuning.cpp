// The downloaded tuning file: whatever it holds, both factors end inside their ranges.
#include "data/config/GlobalSetting.hpp"
#include "support/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using brv::GlobalSetting;
    // Made with the first input and used for all later ones; the factors it sets are static too,
    // so they outlast an input.
    static GlobalSetting* setting =
        brv::fuzz::engine().createObject("GlobalSetting")->addComponent<GlobalSetting>();
    // Without this reset, a value left by the previous input could decide this one's result.
    GlobalSetting::keeperReactMultiper = 1.0f;
    GlobalSetting::myAbilityMultiper = 1.0f;
    setting->onLoadConfigSuccess(brv::fuzz::textOf(data, size));
    bool inRange = GlobalSetting::keeperReactMultiper >= GlobalSetting::kMinFactor &&
                   GlobalSetting::keeperReactMultiper <= GlobalSetting::kMaxKeeperReact &&
                   GlobalSetting::myAbilityMultiper >= GlobalSetting::kMinFactor &&
                   GlobalSetting::myAbilityMultiper <= GlobalSetting::kMaxAbility;
    // A NaN factor traps as well, because comparing it with either bound gives false.
    if (!inRange) __builtin_trap();
    return 0;
}
