/*
 * Composes the rich texts of offer rows out of nested colour tags. OfferColorsFrom turns the
 * palette into hex strings, and the text functions combine these with the offer's values and keep
 * no state. Each opened tag needs its own closing one, inner before outer, so a change to a text
 * has to keep the two in balance.
 */
#include "game/UI/OfferTexts.h"

#include <cmath>

#include "engine/Render/ColorUtil.h"
#include "engine/Text/Format.h"
#include "game/DataAssets/UIColors.h"

namespace rue {
namespace {

std::string Open(std::string_view hex) {
    return "<color=#" + std::string(hex) + ">";
}

constexpr std::string_view kClose = "</color>";

}  // namespace

OfferColors OfferColorsFrom(const UIColors& colors) {
    return OfferColors{engine::ToHexRGBA(colors.DefaultText()),
                       engine::ToHexRGBA(colors.GeneratorName()),
                       engine::ToHexRGBA(colors.Multiplier()), engine::ToHexRGBA(colors.Price())};
}

std::string OfferPriceText(const BigFloat& price, const OfferColors& colors, AmountFormat format) {
    const BigFloatStrings strings = AmountStrings(price, false, format);
    return Open(colors.Price) + strings.real + " " + strings.unit + std::string(kClose);
}

int ReputationPercent(float multiplier) {
    // The float product matters for halves: 0.025f times 100 gives exactly 2.5 and rounds to 2,
    // while in double it would be a little over 2.5 and give 3.
    const float percent = multiplier * 100.0f;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return static_cast<int>(std::nearbyint(percent));
}

std::string UpgradeDescription(MultiplierType type, float multiplier, std::string_view shopName,
                               const OfferColors& colors, const engine::Culture& culture) {
    if (type == MultiplierType::Reputation) {
        return engine::Format::Composite(
            "<color=#{0}><color=#{1}>Reputation</color> effectiveness <color=#{2}>+ "
            "{3}%</color></color>",
            {colors.DefaultText, colors.GeneratorName, colors.Multiplier,
             std::to_string(ReputationPercent(multiplier))});
    }
    // Reputation has returned above, so whatever is not Profit reads as Speed.
    const std::string_view what = type == MultiplierType::Profit ? "Profit" : "Speed";
    // The default colour stays open across the shop name and the multiplier, which carry tags of
    // their own; the last kClose ends it.
    return Open(colors.DefaultText) + std::string(what) + " of " + Open(colors.GeneratorName) +
           std::string(shopName) + std::string(kClose) + " " +
           engine::Format::Composite(
               "<color=#{0}>x {1}</color>",
               {colors.Multiplier, engine::Format::Shortest(multiplier, culture)}) +
           std::string(kClose);
}

std::string ManagerDescription(std::string_view shopName, const OfferColors& colors) {
    // The first close ends the shop name's colour, the second the whole text's.
    return Open(colors.DefaultText) + "Manager for " + Open(colors.GeneratorName) +
           std::string(shopName) + std::string(kClose) + std::string(kClose);
}

}  // namespace rue
