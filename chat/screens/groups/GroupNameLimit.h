#pragma once

#include "platform/ui/view/TextField.h"

#include <QObject>
#include <QPointer>

// The length rule of a group's name at its field: 1 to 40 characters, as the server holds
// it. An edit that would make the name longer is refused as it is typed (or pasted), and the
// field's screen says why; what was typed stays as it was. Made a child of the field, so it
// lives as long as the field.
class GroupNameLimit : public QObject, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 40;

    // Puts the rule on the field; the refusal shows over `host`.
    static GroupNameLimit* install(platform::TextField* field, QWidget* host);
    // The refusal's words.
    static QString refusalText();

    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override;

private:
    GroupNameLimit(platform::TextField* field, QWidget* host);

    QPointer<QWidget> m_host;
};
