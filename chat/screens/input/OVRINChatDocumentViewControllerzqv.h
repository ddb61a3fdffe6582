#pragma once

#include "chat/screens/input/QZRChatDocumentDelegate.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>

// The document list of the more panel's "文件" item: the base list with an empty footer.
// The phone keeps no documents of the app to choose from, so the list has no rows and
// never reports a choice.
class OVRINChatDocumentViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINChatDocumentViewControllerzqv() = default;

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, QZRChatDocumentDelegate>
    void setDelegate(D* delegate) {
        m_delegateObject = delegate;
        m_delegate = delegate;
    }
    QZRChatDocumentDelegate* delegate() const { return m_delegateObject ? m_delegate : nullptr; }

private:
    QPointer<QObject> m_delegateObject;
    QZRChatDocumentDelegate* m_delegate = nullptr;
};
