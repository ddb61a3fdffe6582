#pragma once

#include "platform/ui/view/Button.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

// One selling point of the signed-out Me tab: an icon and its text.
class OVRINMineUnloginItemViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINMineUnloginItemViewzqv(const QString& image, const QString& title, QWidget* parent = nullptr);
    static OVRINMineUnloginItemViewzqv* ovrin_itemViewWithImage(const QString& image, const QString& title);

    QString title() const { return m_title; }
    platform::Label* titleLabel() const { return m_titleLabel; }

private:
    void ovrin_setupViews();

    QString m_image;
    QString m_title;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
};

// The dark header of the signed-out Me tab: settings and feedback buttons, the title, five
// selling points and the card with the login and registration buttons. It sizes itself.
class OVRINMineUnloginViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINMineUnloginViewzqv(QWidget* parent = nullptr);

    platform::Button* settingButton() const { return m_settingButton; }
    platform::Button* feedbackButton() const { return m_feedbackButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::View* container() const { return m_container; }
    platform::Button* loginButton() const { return m_loginButton; }
    platform::Button* registerButton() const { return m_registerButton; }
    const QList<OVRINMineUnloginItemViewzqv*>& items() const { return m_items; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ovrin_setupViews();

    platform::Button* m_settingButton = nullptr;
    platform::Button* m_feedbackButton = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::View* m_container = nullptr;
    platform::Button* m_loginButton = nullptr;
    platform::Button* m_registerButton = nullptr;
    QList<OVRINMineUnloginItemViewzqv*> m_items;
};
