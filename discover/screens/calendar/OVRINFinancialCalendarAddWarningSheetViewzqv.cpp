#include "discover/screens/calendar/OVRINFinancialCalendarAddWarningSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/calendar/CalendarMetrics.h"
#include "discover/core/events/OVRINFinancialCalendarNetServicezqv.h"
#include "discover/core/events/OVRINFinancialCalendarRemindNotifierzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/StarRatingView.h"
#include "platform/ui/view/WheelPicker.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

namespace remind_m = calendar_metrics::remind_sheet;

OVRINFinancialCalendarAddWarningSheetViewzqv* OVRINFinancialCalendarAddWarningSheetViewzqv::viewWithModel(
    const OVRINFinancialCalendarListModelPtr& model, bool isModify) {
    return new OVRINFinancialCalendarAddWarningSheetViewzqv(model, isModify);
}

OVRINFinancialCalendarAddWarningSheetViewzqv::OVRINFinancialCalendarAddWarningSheetViewzqv(
    const OVRINFinancialCalendarListModelPtr& model, bool isModify)
    : m_model(model), m_isModify(isModify) {
    Q_ASSERT(model);
    setObjectName(QStringLiteral("calendarRemindSheet"));
    m_dataModels = m_model->ovrin_pickerDataModels();
    adaptWidth();
    ovrin_setupViews();
}

platform::Button* OVRINFinancialCalendarAddWarningSheetViewzqv::actionButton(const QString& titleKey, bool primary) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::Button* button = createButtonWithText(NSLocalizedString(titleKey), primary ? theme.themeTextColor : theme.lightTitleColor,
                                                    platform::Fonts::system(remind_m::kButtonFont, platform::FontWeight::Medium));
    button->setBackgroundColor(primary ? theme.themeAuxiliaryColor : theme.discover.chip);
    setCorner(button, remind_m::kButtonCorner);
    // Nothing can be sent for an event whose reminder times have all passed.
    button->setEnabled(!m_dataModels.isEmpty());
    ovrin_add(this, button);
    return button;
}

void OVRINFinancialCalendarAddWarningSheetViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setBackgroundColor(theme.backgroundColor);
    QPointer<OVRINFinancialCalendarAddWarningSheetViewzqv> self(this);

    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Calendar_Alert")),
                                             platform::Fonts::system(remind_m::kTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_closeButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Cancel")), theme.lightTitleColor,
                                         platform::Fonts::system(remind_m::kCloseFont), [self](platform::Button*) {
                                             if (self)
                                                 self->doDismissAlertAndSheetView();
                                         });
    m_closeButton->setObjectName(QStringLiteral("remindClose"));

    m_grayContainer = new platform::View;
    m_grayContainer->setBackgroundColor(theme.discover.chip);
    setCorner(m_grayContainer, remind_m::kBlockCorner);
    platform::AttributedString currency = toAttrMWith(m_model->currency + QStringLiteral(" "));
    ovrin_appendImageWithImageName(currency, m_model->countryCode, QRectF(0, -2, 13, 13));
    m_currencyLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(remind_m::kCurrencyFont, platform::FontWeight::Medium),
                                                theme.titleColor, Qt::AlignLeft);
    m_currencyLabel->setAttributedText(currency);
    m_starView = new platform::StarRatingView;
    m_starView->setNumberOfStars(3);
    m_starView->setStarSize(remind_m::kStar);
    m_starView->setImages(platform::Images::named(QStringLiteral("ovrin_image_star_empty_calendar")),
                          platform::Images::named(QStringLiteral("ovrin_image_star_fill_calendar")));
    m_starView->setScore(double(m_model->level) / 3.0);
    OVRINDateFormatterzqv publish;
    publish.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    m_publishTimeLabel = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Calendar_Will_Publish_At"))
            .replace(QStringLiteral("%@"), publish.ovrin_stringFromDate(m_model->u_eventTime())),
        platform::Fonts::system(remind_m::kPublishFont), theme.subTitleColor, Qt::AlignLeft);
    m_publishTimeLabel->setObjectName(QStringLiteral("remindPublishTime"));
    m_publishTimeLabel->setNumberOfLines(0);
    m_eventTitleLabel = ovrin_createLabelWithText(m_model->eventTitle, platform::Fonts::system(remind_m::kEventFont, platform::FontWeight::Medium),
                                                  theme.titleColor, Qt::AlignLeft);
    m_eventTitleLabel->setNumberOfLines(0);
    m_selectTimeTextLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Calendar_Select_Alert_Time")),
                                                      platform::Fonts::system(remind_m::kTitleFont, platform::FontWeight::Semibold),
                                                      theme.titleColor, Qt::AlignLeft);
    m_sendTimeLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(remind_m::kSendFont), theme.subTitleColor, Qt::AlignLeft);
    m_sendTimeLabel->setObjectName(QStringLiteral("remindSendTime"));
    m_sendTimeLabel->setNumberOfLines(0);

    m_picker = new platform::WheelPicker;
    m_picker->setObjectName(QStringLiteral("remindPicker"));
    m_picker->setFont(platform::Fonts::system(remind_m::kRowFont));
    m_picker->setRowHeight(remind_m::kRowHeight);
    m_picker->setTextColor(theme.lightTitleColor);
    m_picker->setSelectedRowStyle(theme.themeAuxiliaryColor, platform::Fonts::system(remind_m::kSelectedRowFont));
    m_picker->setBandColor(theme.discover.chip);
    m_picker->setBandShape(remind_m::kBandCorner, 0);
    QStringList titles;
    for (const OVRINFinancialCalendarPickerDataModelzqv& choice : std::as_const(m_dataModels))
        titles.append(choice.title);
    m_picker->setColumns(QList<QStringList>{titles});
    connect(m_picker, &platform::WheelPicker::rowSelected, this, [this](int row, int) {
        m_picker->update();
        if (row >= 0 && row < m_dataModels.size())
            ovrin_handleSendTimeLabelText(m_dataModels.at(row).timeOffset);
    });

    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_closeButton, m_grayContainer, m_selectTimeTextLabel,
                                                         m_sendTimeLabel, m_picker})
        ovrin_add(this, view);
    for (QWidget* view : std::initializer_list<QWidget*>{m_currencyLabel, m_starView, m_publishTimeLabel, m_eventTitleLabel})
        ovrin_add(m_grayContainer, view);

    ovrin_makeLayouts(m_closeButton, [](platform::ConstraintMaker& make) {
        make.right().equalTo(-remind_m::kInset);
        make.top().equalTo(remind_m::kCloseTop);
        make.height().equalTo(remind_m::kCloseHeight);
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(remind_m::kInset);
        make.height().equalTo(remind_m::kTitleHeight);
        make.centerY().equalTo(m_closeButton);
    });
    ovrin_makeLayouts(m_grayContainer, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(remind_m::kInset);
        make.right().equalTo(-remind_m::kInset);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(remind_m::kBlockTop);
    });
    ovrin_makeLayouts(m_currencyLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(remind_m::kInset);
        make.top().equalTo(remind_m::kCurrencyTop);
        make.height().equalTo(remind_m::kCurrencyHeight);
    });
    ovrin_makeLayouts(m_starView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_currencyLabel).right).offset(remind_m::kStarGap);
        make.centerY().equalTo(m_currencyLabel);
        make.size().equalTo(QSize(remind_m::kStarWidth, remind_m::kStar));
    });
    ovrin_makeLayouts(m_publishTimeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(remind_m::kInset);
        make.right().equalTo(-remind_m::kInset);
        make.top().equalTo(platform::anchors(m_currencyLabel).bottom).offset(remind_m::kLineGap);
    });
    ovrin_makeLayouts(m_eventTitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_publishTimeLabel);
        make.top().equalTo(platform::anchors(m_publishTimeLabel).bottom).offset(remind_m::kLineGap);
        make.bottom().equalTo(-remind_m::kBlockBottom);
    });
    ovrin_makeLayouts(m_selectTimeTextLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(remind_m::kInset);
        make.right().equalTo(-remind_m::kInset);
        make.height().equalTo(remind_m::kTitleHeight);
        make.top().equalTo(platform::anchors(m_grayContainer).bottom).offset(remind_m::kBlockTop);
    });
    ovrin_makeLayouts(m_sendTimeLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_selectTimeTextLabel);
        make.top().equalTo(platform::anchors(m_selectTimeTextLabel).bottom).offset(remind_m::kSendGap);
    });
    ovrin_makeLayouts(m_picker, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(remind_m::kInset);
        make.width().equalTo(width - 2 * remind_m::kInset);
        make.height().equalTo(remind_m::kPickerHeight);
        make.top().equalTo(platform::anchors(m_sendTimeLabel).bottom).offset(remind_m::kPickerGap);
    });
    const double bottom = ZQHDeviceInfo::safeAreaBottomAdapter(remind_m::kButtonBottom);
    if (!m_isModify) {
        m_bottomButton = actionButton(QStringLiteral("Calendar_Add_Alert"), true);
        m_bottomButton->setObjectName(QStringLiteral("remindAdd"));
        m_bottomButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_addRemind(); });
        ovrin_makeLayouts(m_bottomButton, [this, width, bottom](platform::ConstraintMaker& make) {
            make.left().equalTo(remind_m::kInset);
            make.width().equalTo(width - 2 * remind_m::kInset);
            make.height().equalTo(remind_m::kButtonHeight);
            make.top().equalTo(platform::anchors(m_picker).bottom).offset(remind_m::kButtonTop);
            make.bottom().equalTo(-bottom);
        });
    } else {
        const double half = (width - 2 * remind_m::kInset - remind_m::kButtonGap) / 2.0;
        m_cancelButton = actionButton(QStringLiteral("Calendar_Cancel_Alert"), false);
        m_cancelButton->setObjectName(QStringLiteral("remindCancel"));
        m_cancelButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_cancelRemind(); });
        m_modifyButton = actionButton(QStringLiteral("Calendar_Save_Change"), true);
        m_modifyButton->setObjectName(QStringLiteral("remindSave"));
        m_modifyButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_changeRemind(); });
        ovrin_makeLayouts(m_cancelButton, [this, half, bottom](platform::ConstraintMaker& make) {
            make.left().equalTo(remind_m::kInset);
            make.width().equalTo(half);
            make.height().equalTo(remind_m::kButtonHeight);
            make.top().equalTo(platform::anchors(m_picker).bottom).offset(remind_m::kButtonTop);
            make.bottom().equalTo(-bottom);
        });
        ovrin_makeLayouts(m_modifyButton, [this, half](platform::ConstraintMaker& make) {
            make.left().equalTo(platform::anchors(m_cancelButton).right).offset(remind_m::kButtonGap);
            make.width().equalTo(half);
            make.top().height().equalTo(m_cancelButton);
        });
    }

    // The reminder in force, when it is still offered; else the first choice.
    for (qsizetype i = 0; i < m_dataModels.size(); ++i) {
        if (m_dataModels.at(i).type == m_model->remindType) {
            m_picker->selectRow(int(i), 0, false);
            break;
        }
    }
    const int row = selectedRow();
    ovrin_handleSendTimeLabelText(row >= 0 ? m_dataModels.at(row).timeOffset : 0);

    const QSize fitted = platform::AutoLayout::fittingSize(this, width, std::nullopt);
    setFrame(QRect(0, 0, width, fitted.height()));
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(remind_m::kCorner, remind_m::kCorner));
}

int OVRINFinancialCalendarAddWarningSheetViewzqv::selectedRow() const {
    return m_dataModels.isEmpty() ? -1 : m_picker->selectedRow(0);
}

void OVRINFinancialCalendarAddWarningSheetViewzqv::selectRow(int row) {
    if (row < 0 || row >= m_dataModels.size())
        return;
    m_picker->selectRow(row, 0, false);
    m_picker->update();
    ovrin_handleSendTimeLabelText(m_dataModels.at(row).timeOffset);
}

void OVRINFinancialCalendarAddWarningSheetViewzqv::ovrin_handleSendTimeLabelText(qint64 minutes) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    const QString sendTime = formatter.format(m_model->u_eventTime().addSecs(-minutes * 60));
    const QString clock = sendTime.left(5);
    platform::AttributedString text =
        toAttrMWith(NSLocalizedString(QStringLiteral("Calendar_Will_Alert_At")).replace(QStringLiteral("%@"), sendTime));
    ovrin_changeWithText(text, clock, platform::TextAttributes().withColor(theme.themeAuxiliaryColor));
    m_sendTimeLabel->setAttributedText(text);
}

void OVRINFinancialCalendarAddWarningSheetViewzqv::ovrin_addRemind() {
    const int row = selectedRow();
    if (row >= 0)
        ovrin_handleRemind(m_dataModels.at(row).type, QStringLiteral("ENABLE"));
}

void OVRINFinancialCalendarAddWarningSheetViewzqv::ovrin_changeRemind() { ovrin_addRemind(); }

void OVRINFinancialCalendarAddWarningSheetViewzqv::ovrin_cancelRemind() {
    const int row = selectedRow();
    if (row >= 0)
        ovrin_handleRemind(m_dataModels.at(row).type, QStringLiteral("DISABLE"));
}

void OVRINFinancialCalendarAddWarningSheetViewzqv::ovrin_handleRemind(const QString& type, const QString& status) {
    showHUDLoading(this);
    QPointer<OVRINFinancialCalendarAddWarningSheetViewzqv> self(this);
    const OVRINFinancialCalendarListModelPtr event = m_model;
    // The notifier follows the answer even when the sheet has gone meanwhile.
    OVRINFinancialCalendarRemindNotifierzqv::ovrin_changeRemind(
        event, type, status, [self, event](const OVRINResponseResultzqv& result) {
            if (result.isSuccess())
                platform::NotificationCenter::defaultCenter().post(kFinancialCalendarUpdateNotification, event.get());
            if (!self)
                return;
            dismissHUDLoading(self);
            if (OVRINBaseNetServicezqv::tellIfFailed(result, self))
                return;
            showHUDMessage(self, NSLocalizedString(QStringLiteral("Msg_Successful")));
            platform::MainQueue::after(remind_m::kCloseAfter, [self] {
                if (self)
                    self->doDismissAlertAndSheetView();
            });
        });
}
