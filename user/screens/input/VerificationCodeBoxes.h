#pragma once

#include "platform/ui/view/View.h"

#include <QList>
#include <functional>

namespace platform {
class Button;
class Label;
class TextField;
}

// The boxed code input: one box per digit, the next empty box outlined while typing.
// Digits go into a hidden number field; a tap on the boxes opens it.
class VerificationCodeBoxes : public platform::View {
    Q_OBJECT
public:
    // The code after every edit, and whether it has all its digits.
    using ChangedBlock = std::function<void(const QString& code, bool complete)>;

    explicit VerificationCodeBoxes(int length, QWidget* parent = nullptr);

    QString code() const;
    bool isComplete() const { return code().size() == m_length; }
    void clear();
    void setChangedBlock(ChangedBlock block) { m_changedBlock = std::move(block); }

    platform::TextField* field() const { return m_field; }
    // The width the boxes need.
    int preferredWidth() const;

protected:
    void layoutSubviews() override;

private:
    void refresh();

    int m_length;
    platform::TextField* m_field = nullptr;
    platform::Button* m_tapArea = nullptr;
    QList<platform::Label*> m_boxes;
    ChangedBlock m_changedBlock;
};
