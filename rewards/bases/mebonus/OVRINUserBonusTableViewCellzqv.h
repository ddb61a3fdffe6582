#pragma once

// The bonus row of the signed-in Me page: a grey box with the available bonus and an
// arrow; a tap on the box hands the owner the action that opens the bonus centre.

#include "rewards/core/bonus/OVRINUserBonusModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>
#include <optional>

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

class OVRINUserBonusTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    // What a tap on the row asks of its owner.
    enum class Action : unsigned { OpenBonusCentre = 12 };
    // The box inset 15 on every side around a caption of one line.
    static constexpr double rowHeight() { return 67; }

    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void setBlock(std::function<void(Action)> block) { m_block = std::move(block); }
    void setModel(const OVRINUserBonusModelzqv& model);
    const std::optional<OVRINUserBonusModelzqv>& model() const { return m_model; }
    // Shows the amount as money ("--" for none).
    void ovrin_handle(const QString& bonus);
    // Whether the Me page shows the row for the summary: its available bonus is above 0.
    static bool shouldShow(const OVRINUserBonusModelzqv& model);

    platform::View* bonusContainer() const { return m_bonusContainer; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Label* amountLabel() const { return m_amountLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    void ovrin_handleAction(platform::View* view, Action type);

    std::function<void(Action)> m_block;
    std::optional<OVRINUserBonusModelzqv> m_model;
    platform::View* m_bonusContainer = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Label* m_amountLabel = nullptr;
    platform::ImageView* m_arrowImageView = nullptr;
};
