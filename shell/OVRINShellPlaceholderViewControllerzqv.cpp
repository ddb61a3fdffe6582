/*
 * Shows a centred title with, if asked for, a panel across the top and a button, in place of a
 * page that could not be made by name. The setters only store what they are given; viewDidLoad()
 * builds the views from it, and viewDidLayoutSubviews() places them, also whenever the panel
 * reports a new height.
 */
#include "shell/OVRINShellPlaceholderViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"

#include <QPointer>

OVRINShellPlaceholderViewControllerzqv::OVRINShellPlaceholderViewControllerzqv(const QString& title,
                                                                               const QString& className)
    : m_className(className) {
    setTitle(title);
    // The root controller recognises a trading placeholder by this object name; without it the
    // Trade root would be replaced at each account report.
    setObjectName(className);
}

void OVRINShellPlaceholderViewControllerzqv::viewDidLoad() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    m_label = new platform::Label(title());
    m_label->setObjectName(QStringLiteral("placeholderTitle"));
    m_label->setTextAlignment(Qt::AlignCenter);
    m_label->setTextColor(theme.subTitleColor);
    view()->addSubview(m_label);
    if (m_panelFactory) {
        // The panel may hold its callback longer than the page lives, so the page is reached
        // through a pointer that turns null with it.
        QPointer<OVRINShellPlaceholderViewControllerzqv> self(this);
        m_panel = m_panelFactory(navigationController(), [self] {
            if (self)
                self->viewDidLayoutSubviews();
        });
        if (m_panel)
            view()->addSubview(m_panel);
    }
    if (m_action) {
        m_button = blackNormalStyle(m_actionTitle);
        m_button->setObjectName(QStringLiteral("placeholderAction"));
        addEvents(m_button, platform::ControlEvent::TouchUpInside, [action = m_action](platform::Button*) { action(); });
        view()->addSubview(m_button);
    }
}

void OVRINShellPlaceholderViewControllerzqv::setAction(const QString& title, std::function<void()> action) {
    m_actionTitle = title;
    m_action = std::move(action);
}

void OVRINShellPlaceholderViewControllerzqv::viewDidLayoutSubviews() {
    // With an inset of 40 and a panel 120 high, the label starts at 160 and fills the rest.
    // Without a panel it covers the whole view.
    int top = 0;
    if (m_panel) {
        top = safeAreaInsets().top();
        m_panel->setGeometry(0, top, view()->width(), m_panel->height());
        top += m_panel->height();
    }
    if (m_label)
        m_label->setGeometry(0, top, view()->width(), view()->height() - top);
    if (m_button)
        m_button->setGeometry(view()->width() / 2 - 100, view()->height() / 2 + 30, 200, 44);
}
