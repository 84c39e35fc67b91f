/*
 * Fills the popup of one boost from its record. create() opens it through the base class and
 * copies the record in, so the popup does not depend on the row's own data afterwards. start()
 * then writes the texts, shows an effect line only where its value is above zero, and leaves the
 * choice between buying and closing to showButtons().
 */
#include "ui/shop/BoostDetailView.hpp"

#include <cmath>

#include "data/text/LM.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "ui/shop/ShopPicture.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv {
namespace {

// The percentage as a number, without a tail of zeros: 25, 12.5.
std::string percent(float fraction) {
    // Rounds to a tenth of a percent: 0.125 becomes 125 and then 12.5. This also removes the small
    // error of a float such as 0.07, which comes out as 7.
    double value = std::round(static_cast<double>(fraction) * 1000.0) / 10.0;
    std::string text = std::to_string(value);
    // "12.500000" becomes "12.5" and "10.000000" becomes "10."; the point stops the search, so the
    // zero of the 10 survives, and the next line drops the point.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

BoostDetailView* BoostDetailView::create(const BoostVO& vo, Action buyByCoins, Action buyByGems) {
    BoostDetailView* view =
        open<BoostDetailView>(kTemplate, std::move(buyByCoins), std::move(buyByGems));
    // start() reads item, so the copy has to be made here, before it runs.
    if (view) view->item = vo;
    return view;
}

void BoostDetailView::showLine(const char* name, const char* key, const std::string& value,
                               bool on) {
    const std::string line = std::string(kLines) + "/" + name;
    UiPath::show(gameObject(), line, on);
    if (on) UiPath::setText(gameObject(), line + "/Text", LM::getText(key, {value}));
}

void BoostDetailView::start() {
    if (item.totalRounds > 0)
        UiPath::setText(gameObject(), "Panel/statusTxt",
                        LM::getText("canUseRounds", {std::to_string(item.totalRounds)}));
    UiPath::setText(gameObject(), "Panel/nameTxt", item.name());
    if (auto* icon = UiPath::get<UiImage>(gameObject(), "Panel/iconImg"))
        icon->setSource(ShopPicture::of(item));
    showLine("salary", "boost_salary", std::to_string(item.addSalary), item.addSalary > 0);
    showLine("goal", "boost_goal", std::to_string(item.addGoalAward), item.addGoalAward > 0);
    showLine("assist", "boost_assist", std::to_string(item.addAssistAward),
             item.addAssistAward > 0);
    showLine("exp", "expBoosterInfo", percent(item.expBoost), item.expBoost > 0.0f);
    showLine("energy", "boost_energy", std::to_string(item.freeEnergyRound),
             item.freeEnergyRound > 0);
    showButtons(item);
}

}  // namespace brv
