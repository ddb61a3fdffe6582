#pragma once

#include "platform/ui/controller/ViewController.h"

namespace platform {
class Label;
}

// A plain titled page standing in the tab for a root page whose screen is not built yet:
// the title in the navigation bar and in the middle of the page.
class OVRINShellPlaceholderViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    // `className` is the page this one stands in for.
    OVRINShellPlaceholderViewControllerzqv(const QString& title, const QString& className);
    QString standsInFor() const { return m_className; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QString m_className;
    platform::Label* m_label = nullptr;
};
