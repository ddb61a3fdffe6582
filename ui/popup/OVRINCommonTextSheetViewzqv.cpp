#include "ui/popup/OVRINCommonTextSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/PopupMetrics.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

OVRINCommonTextSheetViewzqv* OVRINCommonTextSheetViewzqv::viewWithTitle(const QString& title, const QString& content) {
    return viewWithTitle(title, content, std::nullopt, nullptr);
}

OVRINCommonTextSheetViewzqv* OVRINCommonTextSheetViewzqv::viewWithTitle(const QString& title, const QString& content,
                                                                        const std::optional<QString>& buttonTitle,
                                                                        std::function<void()> buttonBlock) {
    return new OVRINCommonTextSheetViewzqv(title, content, buttonTitle, std::move(buttonBlock));
}

OVRINCommonTextSheetViewzqv::OVRINCommonTextSheetViewzqv(const QString& title, const QString& content,
                                                         const std::optional<QString>& buttonTitle,
                                                         std::function<void()> buttonBlock)
    : m_title(title),
      m_content(content),
      m_buttonTitle(buttonTitle ? *buttonTitle : NSLocalizedString(QStringLiteral("Btn_IKnow"))),
      m_block(std::move(buttonBlock)) {
    adaptWidth();
    ovrin_setupViews();
}

void OVRINCommonTextSheetViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    const double s = std::min(screen.width(), screen.height());
    const double l = std::max(screen.width(), screen.height());
    setBackgroundColor(theme.backgroundColor);

    const QFont titleFont = platform::Fonts::system(popup_metrics::kTitleFont, platform::FontWeight::Semibold);
    m_titleLabel = ovrin_createLabelWithText(m_title, titleFont, theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setNumberOfLines(1);
    ovrin_add(this, m_titleLabel);
    const QFont contentFont = platform::Fonts::system(popup_metrics::kBodyFont);
    m_contentLabel = ovrin_createLabelWithText(m_content, contentFont, theme.titleColor, Qt::AlignLeft | Qt::AlignTop);
    m_contentLabel->setNumberOfLines(0);
    m_button = blackNormalStyle(m_buttonTitle);
    QPointer<OVRINCommonTextSheetViewzqv> self(this);
    addEvents(m_button, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (!self)
            return;
        std::function<void()> block = self->m_block;
        self->doDismissAlertAndSheetView([block] {
            if (block)
                block();
        });
    });
    ovrin_add(this, m_button);

    const double textHeight =
        boundingRectWithfont(m_content, contentFont, QSizeF(s - 60, 1.0e7)).height() + 1;
    ovrin_makeLayouts(m_titleLabel, [this, s](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(30);
        make.top().equalTo(this).offset(30);
        make.width().equalTo(s - 60);
        make.right().equalTo(this).offset(-30);
    });
    QWidget* above = m_contentLabel;
    if (textHeight <= l * 0.5) {
        ovrin_add(this, m_contentLabel);
        ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
            make.left().right().equalTo(m_titleLabel);
            make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(20);
        });
    } else {
        m_tableView = new platform::TableView(platform::TableView::Style::Plain);
        m_tableView->setShowsVerticalScrollIndicator(false);
        ovrin_add(this, m_tableView);
        ovrin_makeLayouts(m_tableView, [this, l](platform::ConstraintMaker& make) {
            make.left().right().equalTo(m_titleLabel);
            make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(20);
            make.height().equalTo(l * 0.5);
        });
        above = m_tableView;
    }
    ovrin_makeLayouts(m_button, [this, above](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.height().equalTo(42);
        make.top().equalTo(platform::anchors(above).bottom).offset(30);
        make.bottom().equalTo(this).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(20));
    });
    layoutIfNeeded();
    if (m_tableView) {
        // The text rides in the table as its header, so it scrolls inside the fixed area.
        auto* header = new platform::View;
        header->setFrame(QRect(0, 0, int(s - 60), int(textHeight)));
        m_contentLabel->setParent(header);
        m_contentLabel->setFrame(QRect(0, 0, int(s - 60), int(textHeight)));
        m_tableView->setTableHeaderView(header);
    }
    QTimer::singleShot(0, this, [this] { qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(16, 16)); });
}
