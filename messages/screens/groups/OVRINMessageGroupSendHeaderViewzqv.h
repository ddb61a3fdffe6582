#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Label;
} // namespace platform

// Above the messages of a group send: how many chats receive it and a box with their
// names, folded to three lines; a tap on the box folds or unfolds it and resizes the view.
class OVRINMessageGroupSendHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINMessageGroupSendHeaderViewzqv(const QList<OVRINChatListModelzqv>& models, QWidget* parent = nullptr);

    const QList<OVRINChatListModelzqv>& models() const { return m_models; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* receiverLabel() const { return m_receiverLabel; }
    const QString& receiverText() const { return m_receiverText; }
    bool isUnfolded() const { return m_unfolded; }

    void setReceiverText(const QString& text);
    // A tap on the names box.
    void toggleFold();
    // Lays the view out at its content's height and returns that height.
    int fitHeight();

    std::function<void()> updateBlock;

private:
    QList<OVRINChatListModelzqv> m_models;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_receiverLabel = nullptr;
    QString m_receiverText;
    bool m_unfolded = false;
};
