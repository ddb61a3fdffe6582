#include "ui/popup/OVRINTextFieldAlertViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/PopupMetrics.h"

#include <QPointer>
#include <algorithm>

OVRINTextFieldAlertViewzqv* OVRINTextFieldAlertViewzqv::viewWithTitle(const QString& title, const QString& text,
                                                                      const QString& placeholder,
                                                                      ConfirmBlock confirmBlock) {
    return new OVRINTextFieldAlertViewzqv(title, text, placeholder, std::move(confirmBlock));
}

OVRINTextFieldAlertViewzqv::OVRINTextFieldAlertViewzqv(const QString& title, const QString& text,
                                                       const QString& placeholder, ConfirmBlock confirmBlock)
    : m_title(title), m_text(text), m_placeholder(placeholder), m_confirmBlock(std::move(confirmBlock)) {
    adaptWidth();
    ovrin_setupViews();
}

double OVRINTextFieldAlertViewzqv::widthAdaptePercent() const {
    const double s = qj_shorterSide();
    return (s - 60) / s;
}

void OVRINTextFieldAlertViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double hair = std::max(1.0, theme.separatorHeight);
    setOvrin_background(this, theme.backgroundColor);
    setCorner(this, 13);

    const QFont titleFont = platform::Fonts::system(popup_metrics::kTitleFont, platform::FontWeight::Semibold);
    m_titleLabel = ovrin_createLabelWithText(m_title, titleFont, theme.titleColor, Qt::AlignCenter);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.top().equalTo(25);
        make.left().equalTo(25);
        make.right().equalTo(-25);
        make.height().equalTo(25);
    });

    m_textFieldContainer = new platform::View;
    setOvrin_background(m_textFieldContainer, OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    ovrin_add(this, m_textFieldContainer);
    ovrin_makeLayouts(m_textFieldContainer, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.height().equalTo(44);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(12);
    });

    m_textField = new platform::TextField;
    m_textField->setTextColor(theme.titleColor);
    m_textField->setFont(platform::Fonts::system(popup_metrics::kFieldFont));
    m_textField->setText(m_text);
    m_textField->setPlaceholder(m_placeholder);
    m_clearView = new platform::View;
    m_clearView->resize(34, 44);
    auto* clearImage = new platform::ImageView(
        platform::Images::named(QStringLiteral("ovrin_image_chat_textfield_close")), m_clearView);
    clearImage->setGeometry(8, 13, 18, 18);
    QPointer<platform::TextField> field(m_textField);
    ::addAction(m_clearView, [field] {
        if (field)
            field->setText(QString());
    });
    m_textField->setRightView(m_clearView);
    m_textField->setRightViewMode(platform::FieldViewMode::Always);
    m_textFieldContainer->addSubview(m_textField);
    ovrin_makeLayouts(m_textField, [](platform::ConstraintMaker& make) {
        make.left().equalTo(12);
        make.top().right().bottom().equalTo(0);
    });

    auto* line = new platform::View;
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().separatorColor);
    ovrin_add(this, line);
    ovrin_makeLayouts(line, [this, hair](platform::ConstraintMaker& make) {
        make.left().right().equalTo(0);
        make.height().equalTo(hair);
        make.top().equalTo(platform::anchors(m_textFieldContainer).bottom).offset(25);
    });

    const QFont buttonFont = platform::Fonts::system(popup_metrics::kFieldAlertButtonFont, platform::FontWeight::Semibold);
    QPointer<OVRINTextFieldAlertViewzqv> self(this);
    m_cancelButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Cancel")), theme.subTitleColor,
                                          buttonFont, [self](platform::Button*) {
                                              if (self)
                                                  self->doDismissAlertAndSheetView();
                                          });
    m_confirmButton = createButtonWithText(
        NSLocalizedString(QStringLiteral("Btn_Confirm")), theme.themeAuxiliaryColor, buttonFont,
        [self](platform::Button*) {
            if (!self)
                return;
            // The text as it stands when tapped; the view may be gone once the alert has.
            const QString text = self->m_textField->text();
            const ConfirmBlock confirm = self->m_confirmBlock;
            self->doDismissAlertAndSheetView([confirm, text] {
                if (confirm)
                    confirm(text);
            });
        });
    m_confirmButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().kit.softButtonBackground);
    ovrin_add(this, m_cancelButton);
    ovrin_add(this, m_confirmButton);
    ovrin_makeLayouts(m_cancelButton, [line](platform::ConstraintMaker& make) {
        make.left().bottom().equalTo(0);
        make.top().equalTo(platform::anchors(line).bottom);
        make.height().equalTo(popup_metrics::kAlertButtonHeight);
        make.width().equalTo(platform::anchors(line).width).multipliedBy(0.5);
    });
    ovrin_makeLayouts(m_confirmButton, [line](platform::ConstraintMaker& make) {
        make.right().bottom().equalTo(0);
        make.top().equalTo(platform::anchors(line).bottom);
        make.height().equalTo(popup_metrics::kAlertButtonHeight);
        make.width().equalTo(platform::anchors(line).width).multipliedBy(0.5);
    });
}
