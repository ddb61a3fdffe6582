#pragma once

#include "platform/ui/controller/ViewController.h"

#include <functional>

namespace platform {
class Button;
class Label;
class NavigationController;
class View;
}

// A plain titled page standing in the tab for a root page whose screen is not built yet:
// the title in the navigation bar and in the middle of the page.
class OVRINShellPlaceholderViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    // `className` is the page this one stands in for.
    OVRINShellPlaceholderViewControllerzqv(const QString& title, const QString& className);
    QString standsInFor() const { return m_className; }
    // A button under the title that reaches what is built already (the sign-in page from
    // the signed-out pages); set before the view loads.
    void setAction(const QString& title, std::function<void()> action);
    platform::Button* actionButton() const { return m_button; }
    // A panel shown across the top of the page (what is built already of the page it
    // stands for); made when the view loads; set before.
    using PanelFactory = std::function<platform::View*(platform::NavigationController* nav, std::function<void()> heightChanged)>;
    void setTopPanel(PanelFactory factory) { m_panelFactory = std::move(factory); }
    platform::View* topPanel() const { return m_panel; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString m_className;
    platform::Label* m_label = nullptr;
    platform::Button* m_button = nullptr;
    QString m_actionTitle;
    std::function<void()> m_action;
    PanelFactory m_panelFactory;
    platform::View* m_panel = nullptr;
};
