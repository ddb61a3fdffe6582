#include "rewards/bases/mebonus/OVRINUserBonusTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalNumber.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/bases/mebonus/MeBonusMetrics.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace bonus_row {
constexpr double kInset = 15, kCorner = 2, kLabelLeft = 12, kLabelVertical = 10, kArrow = 12, kArrowRight = 16;
constexpr double kAmountGap = 10;
} // namespace bonus_row
} // namespace

void OVRINUserBonusTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    m_bonusContainer = new platform::View;
    m_bonusContainer->setObjectName(QStringLiteral("meBonusBox"));
    m_bonusContainer->setBackgroundColor(theme.lightBackgroundColor);
    setCorner(m_bonusContainer, bonus_row::kCorner);
    ovrin_add(contentView(), m_bonusContainer);
    ovrin_makeLayouts(m_bonusContainer, [](platform::ConstraintMaker& make) {
        make.edges().equalTo(0).inset(bonus_row::kInset);
    });
    ovrin_handleAction(m_bonusContainer, Action::OpenBonusCentre);

    m_contentLabel = ovrin_createLabelWithText(
        QStringLiteral("%1%2").arg(NSLocalizedString(QStringLiteral("Bonus_Available_Title")), QStringLiteral(":")),
        platform::Fonts::system(rewards_mebonus_metrics::kUserBonusCellContentLabelFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignLeft);
    m_contentLabel->setNumberOfLines(0);
    // A balance, not a gain: it keeps the text colour whichever way the user's rise colour goes.
    m_amountLabel = ovrin_createLabelWithText(QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), rewards_mebonus_metrics::kUserBonusCellAmountLabelFont),
                                              theme.titleColor, Qt::AlignRight);
    m_amountLabel->setObjectName(QStringLiteral("meBonusAmount"));
    QImage arrow = platform::Images::named(QStringLiteral("ovrin_image_in"));
    m_arrowImageView = new platform::ImageView(arrow);
    m_arrowImageView->setTintColor(theme.subTitleColor);
    for (QWidget* view : std::initializer_list<QWidget*>{m_contentLabel, m_amountLabel, m_arrowImageView})
        ovrin_add(m_bonusContainer, view);
    ovrin_makeLayouts(m_contentLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(bonus_row::kLabelLeft);
        make.top().equalTo(bonus_row::kLabelVertical);
        make.bottom().equalTo(-bonus_row::kLabelVertical);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_arrowImageView, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(bonus_row::kArrow);
        make.right().equalTo(-bonus_row::kArrowRight);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_amountLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_arrowImageView).left).offset(-bonus_row::kAmountGap);
        make.centerY().equalTo(m_arrowImageView);
        make.left().greaterThanOrEqualTo(platform::anchors(m_contentLabel).right).offset(bonus_row::kAmountGap);
    });
    ovrin_handle(QStringLiteral("0"));
}

void OVRINUserBonusTableViewCellzqv::ovrin_handleAction(platform::View* view, Action type) {
    QPointer<OVRINUserBonusTableViewCellzqv> self(this);
    ::addAction(view, [self, type] {
        if (self && self->m_block)
            self->m_block(type);
    });
}

void OVRINUserBonusTableViewCellzqv::setModel(const OVRINUserBonusModelzqv& model) {
    ovrin_build();
    m_model = model;
    ovrin_handle(model.bonus);
}

void OVRINUserBonusTableViewCellzqv::ovrin_handle(const QString& bonus) {
    m_amountLabel->setText(OVRINQuotationUtilzqv::currencyString(bonus));
}

bool OVRINUserBonusTableViewCellzqv::shouldShow(const OVRINUserBonusModelzqv& model) {
    const DecimalNumber bonus = DecimalNumber::fromString(model.bonus);
    return !bonus.isNaN() && !bonus.isZero() && !bonus.isNegative();
}
