/*
 * Lets the user set the lots of an order by stepper or by a row of preset buttons, with an
 * optional shortcut to deposit. The stepper m_digigtalView holds the step and limits, and the cell
 * reads them back from there for range checks and sums. updateLots is the form's way in; it
 * refreshes stepper, title and options in one go, and the deposit button if asked. On the way out,
 * stepper changes and button presses both end in onLotChangedBlock. The name label doubles as the
 * error line, switched by showRange.
 */
#include "trade/bases/order/OVRINQuotationLotTableViewCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIImage+PureColor.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/bases/numberinput/LotsRange.h"
#include "trade/bases/order/OrderStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QPointer>

OVRINQuotationLotTableViewCellzqv::OVRINQuotationLotTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINQuotationLotTableViewCellzqv::ovrin_onInitViews() {
    namespace style = order_style;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    QPointer<OVRINQuotationLotTableViewCellzqv> self(this);

    m_nameLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deal_Lot")),
                                            platform::Fonts::system(style::kRowTitleFont), theme.subTitleColor,
                                            Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_add(content, m_nameLabel);
    m_nameLabel->setObjectName(QStringLiteral("lotsTitle"));
    m_nameLabel->setAdjustsFontSizeToFitWidth(true);
    // No right edge yet: it is tied to the stepper, which does not exist at this point, and is
    // added by a second call below.
    ovrin_makeLayouts(m_nameLabel, [content](platform::ConstraintMaker& make) {
        make.top().equalTo(content).offset(style::kLotTitleTop);
        make.left().equalTo(content).offset(style::kLotTitleLeft);
        make.height().equalTo(style::kLotTitleHeight);
    });

    m_digigtalView = new OVRINDigitalRightStyleEditView;
    // Starting values in the argument order of updateLots: lots 0.01, step 0.1, two decimals,
    // minimum 0.01 and maximum 40. They hold until updateLots brings others.
    m_digigtalView->updateDefault(QStringLiteral("0.01"), QStringLiteral("0.1"), 2, QStringLiteral("0.01"),
                                  QStringLiteral("40"));
    m_digigtalView->valueChangeBlock = [self](const QString& value) {
        if (!self)
            return;
        // The title is brought up to date first, so the form's block finds the row already showing
        // whether the lots fit the range.
        self->showRange();
        if (self->onLotChangedBlock)
            self->onLotChangedBlock(value);
    };
    ovrin_add(content, m_digigtalView);
    ovrin_makeLayouts(m_digigtalView, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kLotStepperRight);
        make.centerY().equalTo(m_nameLabel);
        make.height().equalTo(style::kLotStepperHeight);
        make.width().equalTo(style::kLotStepperWidth);
    });
    // A long range line stops short of the stepper, written smaller.
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.right().lessThanOrEqualTo(platform::anchors(m_digigtalView).left).offset(-style::kLotTitleLeft);
    });

    for (int i = 0; i < style::kOptionCount; ++i) {
        auto* button = new platform::Button;
        // The tag carries the button's position; ovrin_onValueButtonAction subtracts the base
        // again to find the option.
        button->setTag(style::kOptionTagBase + i);
        button->setObjectName(QStringLiteral("lotOption%1").arg(i));
        button->setFont(platform::Fonts::system(style::kOptionFont));
        button->setTitleColor(theme.titleColor);
        button->setBackgroundImage(qj_imageWithPureColor(OVRINThemeManagerzqv::sharedManager().trade.lotOption), platform::ControlState::Normal);
        button->setBackgroundImage(qj_imageWithPureColor(theme.backgroundColor), platform::ControlState::Selected);
        button->setCornerRadius(style::kOptionCorner);
        button->setBorder(style::kOptionBorder, OVRINThemeManagerzqv::sharedManager().trade.lotOption);
        button->setClipsToBounds(true);
        button->addAction(platform::ControlEvent::TouchUpInside, [self, button] {
            if (self)
                self->ovrin_onValueButtonAction(button);
        });
        ovrin_add(content, button);
        // Equal cells across the row, each button centred in its own.
        const double centre = (2.0 * i + 1) / style::kOptionCount;
        // centre is a factor on the content's centre, that is on half the width. With four buttons
        // on a width of 400, the factors 0.25, 0.75, 1.25 and 1.75 put the centres at 50, 150, 250
        // and 350.
        ovrin_makeLayouts(button, [this, content, centre](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(style::kOptionTop);
            make.centerX().equalTo(content).multipliedBy(centre);
            make.size().equalTo(QSize(int(style::kOptionWidth), int(style::kOptionHeight)));
            // This closes the chain from the title down to the content's bottom. updateLots
            // changes the offset when the deposit button comes or goes.
            make.bottom().equalTo(content).offset(-style::kOptionBottom);
        });
        m_valuesBtnArray.append(button);
    }

    m_depositButton = new platform::Button;
    m_depositButton->setObjectName(QStringLiteral("lotDeposit"));
    m_depositButton->setTitle(
        QStringLiteral("%1%2").arg(NSLocalizedString(QStringLiteral("Capital_Deposit")), QStringLiteral(">")));
    m_depositButton->setTitleColor(theme.blueColor);
    m_depositButton->setFont(platform::Fonts::system(style::kDepositFont));
    m_depositButton->setImage(platform::Images::named(style::kDepositImage));
    m_depositButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.depositShortcut);
    m_depositButton->setCornerRadius(style::kDepositHeight / 2);
    qj_horizontalCenterImageAndTitle(m_depositButton, style::kDepositImageGap);
    m_depositButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onDepositAction();
    });
    m_depositButton->setHidden(true);
    ovrin_add(content, m_depositButton);
    // Measured after title, font and image are set, since the intrinsic size depends on them. The
    // width is then fixed, so a later change of title would need a new measurement.
    const double depositWidth = m_depositButton->intrinsicContentSize().width() + style::kDepositExtraWidth;
    ovrin_makeLayouts(m_depositButton, [content, depositWidth](platform::ConstraintMaker& make) {
        make.right().bottom().equalTo(content).offset(-style::kDepositInset);
        make.height().equalTo(style::kDepositHeight);
        make.width().equalTo(depositWidth);
    });
}

void OVRINQuotationLotTableViewCellzqv::updateLots(const QString& lots, const QString& step, qint64 decimalPlace,
                                                   const QString& minValue, const QString& maxValue,
                                                   const QStringList& options, DepositState showDeposit) {
    ovrin_build();
    // The limits go in before the text, and showRange comes after both, so the title judges the
    // new lots by the new range.
    m_digigtalView->updateDefault(lots, step, decimalPlace, minValue, maxValue);
    m_digigtalView->updateTextFiled(lots);
    showRange();
    setOptionsArray(options);
    // Unchanged leaves both the button and the options' bottom spacing as the last call set them.
    if (showDeposit == DepositState::Unchanged)
        return;
    const bool show = showDeposit == DepositState::Shown;
    m_depositButton->setHidden(!show);
    const double bottom = show ? order_style::kOptionBottomWithDeposit : order_style::kOptionBottom;
    platform::View* content = contentView();
    // Moves the bottom edge given to the buttons when they were built. It is updated rather than
    // made again, as a second bottom constraint would contradict the first.
    for (platform::Button* button : m_valuesBtnArray)
        ovrin_updateLayouts(button, [content, bottom](platform::ConstraintMaker& make) {
            make.bottom().equalTo(content).offset(-bottom);
        });
    // At once, without animation.
    content->layoutIfNeeded();
}

bool OVRINQuotationLotTableViewCellzqv::isDepositShown() const {
    // Also false before the views are built.
    return m_depositButton && !m_depositButton->isHidden();
}

QString OVRINQuotationLotTableViewCellzqv::rangeRefusal() const {
    // An empty answer means there is nothing to refuse, which is also the case before the stepper
    // exists.
    if (!m_digigtalView || !m_digigtalView->isOutOfRange())
        return QString();
    return lots_range::text(m_digigtalView->minValue(), m_digigtalView->maxValue(), m_digigtalView->step());
}

void OVRINQuotationLotTableViewCellzqv::showRange() {
    // Lots that cannot be used are refused here, with the range the symbol takes; the
    // title comes back once they can.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString refusal = rangeRefusal();
    // Text and colour follow the same refusal, so the ordinary title is not left in the error
    // colour.
    m_nameLabel->setText(refusal.isEmpty() ? NSLocalizedString(QStringLiteral("Deal_Lot")) : refusal);
    m_nameLabel->setTextColor(refusal.isEmpty() ? theme.subTitleColor : theme.errorTipColor);
}

void OVRINQuotationLotTableViewCellzqv::setOptionsArray(const QStringList& options) {
    ovrin_build();
    m_options = options;
    // Buttons beyond the end of the list go blank, and options beyond the last button have none to
    // show them. For the option 0.5 a button reads 0.5, and +0.5 once selected, since pressing it
    // again adds.
    for (int i = 0; i < m_valuesBtnArray.size(); ++i) {
        platform::Button* button = m_valuesBtnArray[i];
        const QString option = i < options.size() ? options[i] : QString();
        button->setTitle(option, platform::ControlState::Normal);
        button->setTitle(option.isEmpty() ? QString() : QStringLiteral("+%1").arg(option),
                         platform::ControlState::Selected);
    }
}

void OVRINQuotationLotTableViewCellzqv::setLots(const QString& lots) {
    ovrin_build();
    m_lots = lots;
    // Only a default value is handed on here; a new step, range or set of options needs
    // updateLots.
    m_digigtalView->setDefaultValue(lots);
}

void OVRINQuotationLotTableViewCellzqv::ovrin_onValueButtonAction(platform::Button* sender) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int index = sender->tag() - order_style::kOptionTagBase;
    // A pick without an option leaves everything as it is.
    if (index < 0 || index >= m_options.size() || m_options[index].isEmpty())
        return;
    // Has to be read before the sender is selected below, or the first press would already count
    // as a repeat.
    const bool again = sender->isSelected();
    for (platform::Button* button : m_valuesBtnArray) {
        if (button == sender)
            continue;
        button->setSelected(false);
        button->setBorderColor(OVRINThemeManagerzqv::sharedManager().trade.lotOption);
    }
    sender->setSelected(true);
    sender->setBorderColor(theme.titleColor);

    const QString option = m_options[index];
    QString lots = option;
    if (again) {
        const QString shown = m_digigtalView->textField()->text();
        // A repeated press adds to whatever the field shows, typed changes included, and an empty
        // field counts as 0. With option 0.5 and maximum 40, the first press sets 0.5, the second
        // gives 1, and a repeat at 39.8 reaches 40.3 and is cut to 40.
        lots = decimal::add(option, shown.isEmpty() ? QStringLiteral("0") : shown);
        if (OVRINQuotationUtilzqv::compare(lots, m_digigtalView->maxValue()) > 0)
            lots = m_digigtalView->maxValue();
    }
    // Written to the stepper before the form is told, so a block that reads the row finds the new
    // lots.
    m_digigtalView->updateTextFiled(lots);
    if (onLotChangedBlock)
        onLotChangedBlock(lots);
}

void OVRINQuotationLotTableViewCellzqv::ovrin_onDepositAction() {
    const QString link = OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                       QStringLiteral("/account/recharge"));
    if (m_alertSheetView) {
        // With a sheet set, the page is opened from the dismissal's callback, and the return below
        // keeps it from being opened a second time. The link is captured by value because the
        // callback may run after this function has returned.
        m_alertSheetView->doDismissAlertAndSheetView([link] { OVRINRouterzqv::openURLString(link, nullptr); });
        return;
    }
    OVRINRouterzqv::openURLString(link, nullptr);
}
