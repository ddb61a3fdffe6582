#include "messages/screens/developer/OVRINChatTitleViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/developer/DeveloperMetrics.h"
#include "messages/bases/centre/OVRINMessageSearchViewzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

OVRINChatTitleViewzqv::OVRINChatTitleViewzqv(const QRect& frame, QWidget* parent) : platform::View(parent) {
    setFrame(frame);
    m_searchView = new OVRINMessageSearchViewzqv;
    m_searchView->setFrame(QRect(12, frame.height() - 12 - 25, frame.width() - 79, 25));
    m_searchView->field()->setFrame(QRect(0, 0, frame.width() - 79, 25));
    m_searchView->field()->setDelegate(this);
    ovrin_add(this, m_searchView);
    m_cancelButton = new platform::Button;
    m_cancelButton->setTitle(QStringLiteral("取消"));
    m_cancelButton->setTitleColor(OVRINThemeManagerzqv::sharedManager().messages.developerCancel);
    m_cancelButton->setFont(platform::Fonts::system(messages_developer_metrics::kChatTitleViewCancelButtonFont));
    m_cancelButton->setFrame(QRect(m_searchView->x() + m_searchView->width() + 15, m_searchView->y(), 40, 25));
    ovrin_add(this, m_cancelButton);
    QPointer<OVRINChatTitleViewzqv> self(this);
    m_cancelButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                  if (self && self->delegate)
                                      self->delegate->ovrin_cancelBtnClicked();
                              }));
    m_searchView->field()->becomeFirstResponder();
}

bool OVRINChatTitleViewzqv::shouldReturn(platform::TextField& field) {
    if (!field.text().isEmpty()) {
        if (delegate)
            delegate->searchText(field.text());
        field.resignFirstResponder();
    }
    return true;
}
