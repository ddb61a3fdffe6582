#include "trade/position/OVRINPositionListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/position/PositionTexts.h"
#include "trade/position/TradeRowGestures.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"

#include <QPointer>

namespace {

namespace style = position_style;

platform::Button* positionCardButton(const QString& title) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button(title);
    button->setFont(platform::Fonts::system(style::kButtonFont, platform::FontWeight::Medium));
    button->setTitleColor(theme.titleColor);
    button->setBackgroundColor(colorWithHexString(style::kButtonFill));
    button->setCornerRadius(style::kButtonCorner);
    button->setClipsToBounds(true);
    return button;
}

// The loss-protection badge at the card's top left; a tap explains the mark.
platform::Button* positionProtectionBadge(OVRINPositionListTableViewCellzqv* cell) {
    auto* button = new platform::Button;
    button->setObjectName(QStringLiteral("protectionButton"));
    button->setImage(platform::Images::named(style::kProtectionImage));
    ovrin_add(cell->container(), button);
    ovrin_makeLayouts(button, [cell](platform::ConstraintMaker& make) {
        make.left().equalTo(cell->container());
        make.top().equalTo(cell->container()).offset(style::kProtectionTop);
        make.size().equalTo(QSize(int(style::kProtectionWidth), int(style::kProtectionHeight)));
    });
    QPointer<OVRINPositionListTableViewCellzqv> self(cell);
    button->addAction(platform::ControlEvent::TouchUpInside, [self] {
        const OVRINTradePositionModelPtr position = self ? self->positionModel() : nullptr;
        if (!position || !position->u_mark)
            return;
        OVRINCommonTextSheetViewzqv::viewWithTitle(position->u_mark->markTitle, position->u_mark->markContent)
            ->showSheetViewStyleOnParentController(nullptr);
    });
    return button;
}

} // namespace

OVRINPositionListTableViewCellzqv::OVRINPositionListTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINPositionListTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    content->setBackgroundColor(theme.backgroundColor);

    m_topGrayView = new platform::View;
    m_topGrayView->setBackgroundColor(theme.lightBackgroundColor);
    ovrin_add(content, m_topGrayView);
    ovrin_makeLayouts(m_topGrayView, [content](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(style::kCardGap);
    });

    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(style::kCardCorner);
    ovrin_add(content, m_container);
    const double bottom = cardBottom();
    ovrin_makeLayouts(m_container, [content, bottom](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.bottom().equalTo(content).offset(-bottom);
    });

    m_voucherImageView = new platform::ImageView(platform::Images::named(style::kVoucherImage));
    m_voucherImageView->setBackgroundColor(colorWithHexString(style::kVoucherFill));
    m_voucherImageView->setContentMode(platform::ContentMode::Center);
    m_voucherImageView->setHidden(true);
    ovrin_add(m_container, m_voucherImageView);
    ovrin_makeLayouts(m_voucherImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container);
        make.top().equalTo(m_container).offset(style::kVoucherTop);
        make.size().equalTo(QSize(int(style::kVoucherWidth), int(style::kVoucherHeight)));
    });

    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    ovrin_add(m_container, m_titleLabel);
    const double top = titleTop();
    ovrin_makeLayouts(m_titleLabel, [this, top](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kCardInset);
        make.top().equalTo(m_container).offset(top);
        make.height().equalTo(style::kTitleHeight);
    });

    m_sideLabel = OVRINLabelzqv::labelWithInset(QMarginsF(6, 0, 6, 0), QString(), theme.titleColor,
                                                platform::Fonts::system(style::kSideFont, platform::FontWeight::Medium),
                                                Qt::AlignCenter);
    m_sideLabel->setObjectName(QStringLiteral("sideLabel"));
    m_sideLabel->setBorderWidth(theme.separatorHeight);
    m_sideLabel->setCornerRadius(2);
    ovrin_add(m_container, m_sideLabel);
    ovrin_makeLayouts(m_sideLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(style::kSideGap);
        make.centerY().equalTo(m_titleLabel);
        make.height().equalTo(style::kSideHeight);
    });

    m_profitLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(style::kNumberBold, style::kProfitFont), theme.titleColor,
        Qt::AlignRight);
    m_profitLabel->setObjectName(QStringLiteral("profitLabel"));
    ovrin_add(m_container, m_profitLabel);
    ovrin_makeLayouts(m_profitLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-style::kCardInset);
        make.centerY().equalTo(m_titleLabel);
    });

    const QFont priceFont = CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kPriceFont);
    m_priceLabel = ovrin_createLabelWithText(QString(), priceFont, theme.titleColor, Qt::AlignLeft);
    m_priceLabel->setObjectName(QStringLiteral("priceLabel"));
    ovrin_add(m_container, m_priceLabel);
    ovrin_makeLayouts(m_priceLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(style::kPriceTop);
    });
    m_changeLabel = ovrin_createLabelWithText(QString(), priceFont, theme.titleColor, Qt::AlignLeft);
    m_changeLabel->setObjectName(QStringLiteral("changeLabel"));
    ovrin_add(m_container, m_changeLabel);
    ovrin_makeLayouts(m_changeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_priceLabel).right).offset(style::kChangeGap);
        make.centerY().equalTo(m_priceLabel);
    });
    m_profitPercentLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kPercentFont),
        theme.titleColor, Qt::AlignRight);
    m_profitPercentLabel->setObjectName(QStringLiteral("profitPercentLabel"));
    ovrin_add(m_container, m_profitPercentLabel);
    ovrin_makeLayouts(m_profitPercentLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_profitLabel);
        make.centerY().equalTo(m_changeLabel);
    });

    const QFont stopFont = CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kStopFont);
    m_slLabel = ovrin_createLabelWithText(QString(), stopFont, theme.lightTitleColor, Qt::AlignLeft);
    m_slLabel->setObjectName(QStringLiteral("slLabel"));
    ovrin_add(m_container, m_slLabel);
    ovrin_makeLayouts(m_slLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_priceLabel).bottom).offset(style::kStopTop);
    });
    m_tpLabel = ovrin_createLabelWithText(QString(), stopFont, theme.lightTitleColor, Qt::AlignLeft);
    m_tpLabel->setObjectName(QStringLiteral("tpLabel"));
    ovrin_add(m_container, m_tpLabel);
    ovrin_makeLayouts(m_tpLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(qj_shorterSide() * style::kTakeProfitShare);
        make.centerY().equalTo(m_slLabel);
    });

    m_line = new platform::View;
    m_line->setBackgroundColor(theme.separatorColor);
    ovrin_add(m_container, m_line);
    ovrin_makeLayouts(m_line, [this, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kLineInset);
        make.right().equalTo(m_container).offset(-style::kLineInset);
        make.top().equalTo(platform::anchors(m_slLabel).bottom).offset(style::kLineTop);
        make.height().equalTo(theme.separatorHeight);
    });

    QPointer<OVRINPositionListTableViewCellzqv> self(this);
    m_closeButton = positionCardButton(NSLocalizedString(QStringLiteral("Position_Close")));
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onCloseAction();
    });
    ovrin_add(m_container, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_container).offset(-style::kCardInset);
        make.top().equalTo(platform::anchors(m_line).bottom).offset(style::kButtonsTop);
        make.size().equalTo(QSize(int(style::kButtonWidth), int(style::kButtonHeight)));
    });
    m_settingButton = positionCardButton(QStringLiteral("%1/%2").arg(NSLocalizedString(QStringLiteral("Position_SL")),
                                                                     NSLocalizedString(QStringLiteral("Position_TP"))));
    m_settingButton->setObjectName(QStringLiteral("settingButton"));
    m_settingButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onSettingAction();
    });
    ovrin_add(m_container, m_settingButton);
    ovrin_makeLayouts(m_settingButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_closeButton).left).offset(-style::kButtonGap);
        make.centerY().equalTo(m_closeButton);
        make.size().equalTo(QSize(int(style::kButtonWidth), int(style::kButtonHeight)));
    });

    m_timeLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(style::kNumberRegular, style::kTimeFont),
        theme.lightTitleColor, Qt::AlignLeft);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    ovrin_add(m_container, m_timeLabel);
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.centerY().equalTo(m_closeButton);
    });

    // A long press trades the symbol on the position's side; the title and the side tag
    // open the symbol's page.
    ovrin_addTradeRowGestures(content, {m_titleLabel, m_sideLabel}, [self]() -> std::optional<TradeRowSymbol> {
        const OVRINTradePositionModelPtr position = self ? self->positionModel() : nullptr;
        if (!position)
            return std::nullopt;
        return TradeRowSymbol{position->symbol, position->symbolDesc, position->direction};
    });
}

void OVRINPositionListTableViewCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    if (m_voucherImageView)
        qj_addRoundedCorners(m_voucherImageView, platform::Corner::Right,
                             QSizeF(style::kVoucherCorner, style::kVoucherCorner));
}

void OVRINPositionListTableViewCellzqv::setPositionModel(const OVRINTradePositionModelPtr& positionModel) {
    m_positionModel = positionModel;
    if (!positionModel || !m_container)
        return;
    const OVRINTradePositionModelzqv& p = *positionModel;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();

    m_voucherImageView->setHidden(!p.u_voucher());
    m_titleLabel->setText(QStringLiteral("%1 %2 %3").arg(p.symbol, p.volume, NSLocalizedString(QStringLiteral("Deal_Lot"))));

    QColor changeColor = theme.subTitleColor;
    QString arrowName;
    if (p.u_priceCompareResult > 0) {
        changeColor = theme.increasePriceColor;
        arrowName = style::kArrowUpImage;
    } else if (p.u_priceCompareResult < 0) {
        changeColor = theme.decreasePriceColor;
        arrowName = style::kArrowDownImage;
    }
    m_priceLabel->setAttributedText(position_texts::arrowLine(p.openPrice, p.currentPrice, m_priceLabel->textColor(),
                                                              theme.titleColor, changeColor, style::kArrowRight,
                                                              style::kArrowRightDrop));
    platform::AttributedString change(QStringLiteral("("), platform::TextAttributes().withColor(theme.titleColor));
    change.append(p.u_priceChange, platform::TextAttributes().withColor(changeColor));
    if (!arrowName.isEmpty())
        change.append(platform::AttributedString::attachment(
            platform::Images::tinted(platform::Images::named(arrowName), changeColor),
            QRectF(0, -style::kArrowChangeDrop, style::kArrowChange, style::kArrowChange)));
    change.append(QStringLiteral(")"), platform::TextAttributes().withColor(theme.titleColor));
    m_changeLabel->setAttributedText(change);

    m_slLabel->setAttributedText(position_texts::stopLine(QStringLiteral("Position_SL"), p.sl, theme.lightTitleColor));
    m_tpLabel->setAttributedText(position_texts::stopLine(QStringLiteral("Position_TP"), p.tp, theme.lightTitleColor));
    m_timeLabel->setText(OVRINDateFormatterzqv::stringFromTimeInteval(p.openTime));
    position_texts::styleSideTag(m_sideLabel, p.direction);

    const QColor profitColor = position_texts::isZeroOrMore(p.profit) ? theme.increasePriceColor : theme.decreasePriceColor;
    m_profitLabel->setText(position_texts::signedMoney(p.profit));
    m_profitLabel->setTextColor(profitColor);
    // Without a margin there is no share to show; the label never keeps another
    // position's figure from a reused card.
    m_profitPercentLabel->setText(position_texts::signedPercent(p.profit, p.margin));
    m_profitPercentLabel->setTextColor(profitColor);

    const double alpha = p.tradeOpen ? 1.0 : style::kClosedMarketAlpha;
    m_closeButton->setAlpha(alpha);
    m_settingButton->setAlpha(alpha);
    m_settingButton->setHidden(p.u_voucher());
}

void OVRINPositionListTableViewCellzqv::ovrin_onSettingAction() {
    if (onSettingBlock)
        onSettingBlock();
}

void OVRINPositionListTableViewCellzqv::ovrin_onCloseAction() {
    if (onCloseBlock)
        onCloseBlock();
}

// ---- protection and publish kinds ------------------------------------------------------------

void OVRINPositionListProtectionCellzqv::ovrin_onInitViews() {
    OVRINPositionListTableViewCellzqv::ovrin_onInitViews();
    protectionButton();
}

platform::Button* OVRINPositionListProtectionCellzqv::protectionButton() {
    if (!m_protectionButton)
        m_protectionButton = positionProtectionBadge(this);
    return m_protectionButton;
}

void OVRINPositionListWithTipCellzqv::ovrin_onInitViews() {
    OVRINPositionListTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_tipButtonBackgroundView = new platform::View;
    m_tipButtonBackgroundView->setBackgroundColor(colorWithHexString(style::kTipFill));
    m_tipButtonBackgroundView->setCornerRadius(style::kCardCorner);
    content->insertSubviewBelow(m_tipButtonBackgroundView, container());
    ovrin_makeLayouts(m_tipButtonBackgroundView, [this, content](platform::ConstraintMaker& make) {
        make.left().right().equalTo(container());
        make.top().equalTo(platform::anchors(container()).bottom).offset(-style::kTipStripInset);
        make.bottom().equalTo(content).offset(-style::kTipStripInset);
    });
    m_tipButton = new platform::Button(NSLocalizedString(QStringLiteral("Position_Publish_Order_Tip")));
    m_tipButton->setObjectName(QStringLiteral("tipButton"));
    m_tipButton->setFont(platform::Fonts::bold(style::kTipFont));
    m_tipButton->setTitleColor(theme.themeAuxiliaryColor);
    m_tipButton->setImage(platform::Images::named(style::kTipImage));
    m_tipButton->setImagePosition(platform::Button::ImagePosition::Right, style::kTipImageGap);
    QPointer<OVRINPositionListWithTipCellzqv> self(this);
    m_tipButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self && self->onFollowBlock)
            self->onFollowBlock();
    });
    ovrin_add(content, m_tipButton);
    ovrin_makeLayouts(m_tipButton, [this, content](platform::ConstraintMaker& make) {
        make.centerX().equalTo(content);
        make.left().greaterThanOrEqualTo(content).offset(style::kTipLeft);
        make.top().equalTo(platform::anchors(container()).bottom);
        make.bottom().equalTo(content).offset(-style::kTipStripInset);
    });
}

void OVRINPositionListWithTipAndProtectionCellzqv::ovrin_onInitViews() {
    OVRINPositionListWithTipCellzqv::ovrin_onInitViews();
    protectionButton();
}

platform::Button* OVRINPositionListWithTipAndProtectionCellzqv::protectionButton() {
    if (!m_protectionButton)
        m_protectionButton = positionProtectionBadge(this);
    return m_protectionButton;
}
