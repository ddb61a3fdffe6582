/*
 * Builds the reset-funds alert in one pass and sizes it to its content. The constructor fixes the
 * width first, then setupViews() creates the views, chains them from top to bottom with
 * constraints and measures the height that results. The answer to the history question is stored
 * nowhere but in the selected state of the two option buttons, which their tap handler keeps
 * exclusive. The reset button reads that state when tapped and passes it on through the dismissal.
 */
#include "trade/screens/settings/OVRINResetAssetsAlert.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/settings/SettingsMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QFontMetricsF>
#include <QPointer>

OVRINResetAssetsAlert::OVRINResetAssetsAlert(QWidget* parent) : OVRINBaseAlertSheetViewzqv(parent) {
    // setupViews() reads width() for its text widths and final frame, so the width has to be
    // settled before it runs. Doing this in the constructor's body also lets virtual calls reach
    // this class's widthAdaptePercent(), which they could not do from the base constructor.
    adaptWidth();
    setupViews();
}

// Turns a fixed width into a share of the screen's shorter side: a width of 300 on a side of 400
// would give 0.75. The share therefore shrinks as the screen grows.
double OVRINResetAssetsAlert::widthAdaptePercent() const { return settings_metrics::kResetWidth / qj_shorterSide(); }

// The extra is the room an option needs besides its title. The comparison is strict, so an exact
// fit stays side by side: with an extra of 40 and an option width of 130, a title of 90 fits and
// one of 91 stacks.
bool OVRINResetAssetsAlert::stacksOptions(double titleWidth) {
    return titleWidth + settings_metrics::kResetOptionExtra > settings_metrics::kResetOptionWidth;
}

// The button is returned without being added to the alert or given a place; setupViews() does
// both. Its selected state carries the choice, so every visual difference between chosen and not
// chosen is set per control state here and needs no repainting code.
platform::Button* OVRINResetAssetsAlert::createButtonWithTitle(const QString& title) {
    using namespace settings_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* button = new platform::Button;
    button->setAdjustsImageWhenHighlighted(false);
    button->setTitle(title);
    button->setTitle(title, platform::ControlState::Selected);
    button->setFont(platform::Fonts::system(kResetTextFont, platform::FontWeight::Medium));
    button->setTitleColor(theme.lightTitleColor);
    button->setTitleColor(theme.blueColor, platform::ControlState::Selected);
    // A plain background colour has no per-state variant here, so the fills are solid images, one
    // for each state.
    button->setBackgroundImage(platform::Images::solid(OVRINThemeManagerzqv::sharedManager().trade.resetOption));
    button->setBackgroundImage(platform::Images::solid(OVRINThemeManagerzqv::sharedManager().trade.resetOptionSelected),
                               platform::ControlState::Selected);
    button->setImage(platform::Images::named(QStringLiteral("ovrin_image_reset_funds_normal")));
    button->setImage(platform::Images::named(QStringLiteral("ovrin_image_reset_funds_selected")), platform::ControlState::Selected);
    qj_horizontalCenterImageAndTitle(button, kResetOptionIconGap);
    button->setCornerRadius(kResetOptionRadius);
    // Clipping makes the rounded corners cut the background image as well.
    button->setClipsToBounds(true);
    // The handler holds a QPointer, which turns null when the alert is destroyed, so a late event
    // returns early instead of touching a dead object.
    QPointer<OVRINResetAssetsAlert> self(this);
    addEvents(button, platform::ControlEvent::TouchUpInside, [self](platform::Button* tapped) {
        if (!self)
            return;
        tapped->setHighlighted(false);
        // Set rather than toggled: tapping the chosen option again leaves it chosen, so the pair
        // never ends up with no selection.
        tapped->setSelected(true);
        // children() lists direct children only, so both options have to sit directly in the
        // alert. The loop also reaches the reset and cancel buttons, for which clearing the
        // selection changes nothing, as they are never selected.
        for (QObject* child : self->children())
            if (auto* other = qobject_cast<platform::Button*>(child); other && other != tapped)
                other->setSelected(false);
    });
    return button;
}

void OVRINResetAssetsAlert::setupViews() {
    using namespace settings_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(kResetRadius);
    const double w = width();

    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Reset_Funds")),
                                             platform::Fonts::system(kResetTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignHCenter);
    m_warningView = new platform::View;
    // A copy of the theme's colour, so that the alpha set next does not alter the shared theme.
    QColor warning = OVRINThemeManagerzqv::sharedManager().trade.resetWarning;
    warning.setAlphaF(kResetWarningAlpha);
    m_warningView->setBackgroundColor(warning);
    m_warningImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_reset_funds_warning")));
    m_warningLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Close_All_Needed_Before_Restting_Funds")),
                                               platform::Fonts::system(kResetTextFont), theme.titleColor, Qt::AlignHCenter);
    m_warningLabel->setNumberOfLines(0);
    m_questionLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Retain_History_After_Resetting_Funds")),
                                                platform::Fonts::system(kResetTextFont), theme.titleColor, Qt::AlignHCenter);
    m_questionLabel->setNumberOfLines(0);
    m_notSaveButton = createButtonWithTitle(NSLocalizedString(QStringLiteral("Do_Not_Retain")));
    m_notSaveButton->setObjectName(QStringLiteral("notSaveButton"));
    // Starts the pair with exactly one selection. Without it a reset with no tap on an option
    // would still report false, but the alert would show no choice.
    m_notSaveButton->setSelected(true);
    m_saveButton = createButtonWithTitle(NSLocalizedString(QStringLiteral("Retain")));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_resetButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Reset_Funds")));
    m_resetButton->setObjectName(QStringLiteral("resetButton"));
    m_cancelButton = new platform::Button;
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")));
    m_cancelButton->setTitleColor(theme.lightTitleColor);
    m_cancelButton->setFont(platform::Fonts::system(kResetCancelFont, platform::FontWeight::Medium));

    QPointer<OVRINResetAssetsAlert> self(this);
    addEvents(m_resetButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (!self)
            return;
        // The block and the choice are copied into the callback before the dismissal starts, so
        // the callback does not depend on the alert or its buttons still existing. The block is
        // read at the time of the tap, which lets the host set it after construction; an empty one
        // is skipped.
        self->doDismissAlertAndSheetView([block = self->resetBlock, retain = self->m_saveButton->isSelected()] {
            if (block)
                block(retain);
        });
    });
    addEvents(m_cancelButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });

    // The views are put into the tree before any constraint is made, because the constraints below
    // tie them to the alert and to one another.
    for (QWidget* child : {static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_warningView),
                           static_cast<QWidget*>(m_questionLabel), static_cast<QWidget*>(m_notSaveButton),
                           static_cast<QWidget*>(m_saveButton), static_cast<QWidget*>(m_resetButton),
                           static_cast<QWidget*>(m_cancelButton)})
        ovrin_add(this, child);
    ovrin_add(m_warningView, m_warningImageView);
    ovrin_add(m_warningView, m_warningLabel);

    m_titleLabel->setPreferredMaxLayoutWidth(w - 2 * kResetInset);
    // Mirrors the horizontal constraints below: the box's two outer insets, the icon with
    // kResetIconLeft on either side, and the inset right of the text. If one of those constraints
    // changes, this sum has to change too, or the text wraps at a width other than the one it
    // gets.
    m_warningLabel->setPreferredMaxLayoutWidth(w - 2 * kResetBoxInset - kResetIconLeft - kResetIcon - kResetIconLeft - kResetBoxInset);
    m_questionLabel->setPreferredMaxLayoutWidth(w - 2 * kResetInset);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this).offset(kResetTitleTop);
        make.left().equalTo(this).offset(kResetInset);
        make.right().equalTo(this).offset(-kResetInset);
    });
    ovrin_makeLayouts(m_warningView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kResetBoxInset);
        make.right().equalTo(this).offset(-kResetBoxInset);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kResetBoxTop);
    });
    ovrin_makeLayouts(m_warningImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kResetIcon, kResetIcon));
        make.left().equalTo(m_warningView).offset(kResetIconLeft);
        make.top().equalTo(m_warningView).offset(kResetIconTop);
    });
    ovrin_makeLayouts(m_warningLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_warningImageView).right).offset(kResetIconLeft);
        make.top().equalTo(m_warningView).offset(kResetTextTop);
        make.right().equalTo(m_warningView).offset(-kResetBoxInset);
        // Pinning the label's top and bottom gives the warning box its height, so the box grows
        // with a longer translation.
        make.bottom().equalTo(m_warningView).offset(-kResetBoxInset);
    });
    ovrin_makeLayouts(m_questionLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kResetInset);
        make.right().equalTo(this).offset(-kResetInset);
        make.top().equalTo(platform::anchors(m_warningView).bottom).offset(kResetQuestionTop);
    });

    // Both options are made with the same font, so one set of metrics measures both titles.
    const QFontMetricsF metrics(m_notSaveButton->font());
    // One title that is too wide stacks both options, so the pair never mixes the two layouts.
    const bool stacked = stacksOptions(metrics.horizontalAdvance(m_notSaveButton->currentTitle())) ||
                         stacksOptions(metrics.horizontalAdvance(m_saveButton->currentTitle()));
    if (stacked) {
        ovrin_makeLayouts(m_notSaveButton, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(kResetOptionSide);
            make.right().equalTo(this).offset(-kResetOptionSide);
            make.height().equalTo(kResetOptionHeight);
            make.top().equalTo(platform::anchors(m_questionLabel).bottom).offset(kResetOptionTop);
        });
        ovrin_makeLayouts(m_saveButton, [this](platform::ConstraintMaker& make) {
            // Takes the sides and height from the first option, so only that one carries the
            // numbers.
            make.left().right().height().equalTo(m_notSaveButton);
            make.top().equalTo(platform::anchors(m_notSaveButton).bottom).offset(kResetOptionGap);
        });
    } else {
        ovrin_makeLayouts(m_notSaveButton, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(kResetOptionSide);
            make.width().equalTo(kResetOptionWidth);
            make.height().equalTo(kResetOptionHeight);
            make.top().equalTo(platform::anchors(m_questionLabel).bottom).offset(kResetOptionTop);
        });
        ovrin_makeLayouts(m_saveButton, [this](platform::ConstraintMaker& make) {
            make.right().equalTo(this).offset(-kResetOptionSide);
            make.width().equalTo(kResetOptionWidth);
            make.height().equalTo(kResetOptionHeight);
            // The same top and the same height as the first option also give the two a common
            // bottom edge.
            make.top().equalTo(m_notSaveButton);
        });
    }
    ovrin_makeLayouts(m_resetButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kResetButtonWidth, kResetButtonHeight));
        make.centerX().equalTo(this);
        // Hanging from the save button works for both layouts: stacked it is the lower option,
        // side by side its bottom is level with the other one.
        make.top().equalTo(platform::anchors(m_saveButton).bottom).offset(kResetButtonTop);
    });
    ovrin_makeLayouts(m_cancelButton, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_resetButton).bottom).offset(kResetCancelTop);
        // Closes the vertical chain from the alert's top to its bottom. The fitting below needs
        // this link to derive a height from the content.
        make.bottom().equalTo(this).offset(-kResetCancelBottom);
    });
    // The width is fixed and the height left open, so the result covers the wrapped texts and
    // whichever option layout was chosen. It has to come after the last constraint.
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(w), std::nullopt);
    setFrame(QRect(0, 0, int(w), fitted.height()));
}
