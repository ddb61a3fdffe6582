#include "home/screens/rows/OVRINHomeNoticeTableViewCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "home/screens/rows/HomeRowsMetrics.h"
#include "home/screens/rows/HomeTickerView.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace home_rows;

void OVRINHomeNoticeTableViewCellzqv::ovrin_onInitViews() {
    platform::View* content = contentView();
    const QColor background = kNoticeBackground;
    setOvrin_background(content, background);

    auto* bell = new platform::ImageView(platform::Images::named(QStringLiteral("home_notice")));
    bell->setObjectName(QStringLiteral("noticeBell"));
    ovrin_add(content, bell);
    ovrin_makeLayouts(bell, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kNoticeIconLeft);
        make.centerY().equalTo(content);
        make.size().equalTo(QSize(kNoticeIcon, kNoticeIcon));
    });

    QPointer<OVRINHomeNoticeTableViewCellzqv> self(this);
    m_noticeView = new HomeTickerView(
        [background] {
            auto* label = ovrin_createLabelWithText(QString(), platform::Fonts::system(kNoticeFont),
                                                    kNoticeTitleColor,
                                                    Qt::AlignLeft | Qt::AlignVCenter);
            label->setObjectName(QStringLiteral("noticeTitle"));
            label->setBackgroundColor(background);
            return static_cast<platform::View*>(label);
        },
        [self](platform::View* page, int index) {
            if (!self)
                return;
            if (auto* label = qobject_cast<platform::Label*>(page))
                label->setText(self->m_notices.value(index).title);
        });
    m_noticeView->setObjectName(QStringLiteral("noticeTicker"));
    m_noticeView->setBackgroundColor(background);
    m_noticeView->onTap = [self](int index) {
        if (self)
            self->selectNoticeAt(index);
    };
    ovrin_add(content, m_noticeView);
    ovrin_makeLayouts(m_noticeView, [bell, content](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(bell).right).offset(kNoticeTitleGap);
        make.right().equalTo(content).offset(-kInset);
        make.centerY().equalTo(bell);
        make.height().equalTo(kNoticeTitleHeight);
    });
}

void OVRINHomeNoticeTableViewCellzqv::setNotices(const QList<OVRINHomeNoticeModelzqv>& notices) {
    ovrin_build();
    m_notices = notices;
    m_noticeView->setPageCount(int(m_notices.size()));
}

void OVRINHomeNoticeTableViewCellzqv::selectNoticeAt(int index) {
    if (index < 0 || index >= m_notices.size())
        return;
    const QString link = m_notices.at(index).link;
    if (!link.isEmpty())
        OVRINRouterzqv::openURLString(link, nullptr);
}

void OVRINHomeNoticeTableViewCellzqv::ovrin_adjustWhenControllerViewWillAppera() {
    if (m_noticeView)
        m_noticeView->adjustWhenViewWillAppear();
}
