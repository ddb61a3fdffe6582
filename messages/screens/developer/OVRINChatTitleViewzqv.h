#pragma once

#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"

#include <QPointer>

namespace platform {
class Button;
} // namespace platform
class OVRINMessageSearchViewzqv;

// What the search title bar tells its owner; both are optional.
class QZRChatTitleViewDelegate {
public:
    virtual ~QZRChatTitleViewDelegate() = default;
    virtual void ovrin_cancelBtnClicked() {}
    virtual void searchText(const QString& text) { Q_UNUSED(text); }
};

// A developer's search title bar: the chat search field and a cancel button.
class OVRINChatTitleViewzqv : public platform::View, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    explicit OVRINChatTitleViewzqv(const QRect& frame, QWidget* parent = nullptr);

    QZRChatTitleViewDelegate* delegate = nullptr;
    OVRINMessageSearchViewzqv* searchView() const { return m_searchView; }
    platform::Button* cancelButton() const { return m_cancelButton; }

    bool shouldReturn(platform::TextField& field) override;

private:
    OVRINMessageSearchViewzqv* m_searchView = nullptr;
    platform::Button* m_cancelButton = nullptr;
};
