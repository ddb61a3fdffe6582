#pragma once

#include "platform/ui/view/View.h"

#include <QString>

namespace platform {
class Button;
class Label;
} // namespace platform

// One large icon button of the more panel with its title below it. The item's tag is its
// index, which its button reports.
class OVRINChatBoxMoreViewItemzqv : public platform::View {
    Q_OBJECT
public:
    OVRINChatBoxMoreViewItemzqv();

    static OVRINChatBoxMoreViewItemzqv* ovrin_createChatBoxMoreItemWithTitle(const QString& title, const QString& imageName);

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setImageName(const QString& imageName);
    QString imageName() const { return m_imageName; }
    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }

    platform::Button* button() const { return m_button; }
    platform::Label* titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_title;
    QString m_imageName;
    int m_tag = 0;
    platform::Button* m_button = nullptr;
    platform::Label* m_titleLabel = nullptr;
};
