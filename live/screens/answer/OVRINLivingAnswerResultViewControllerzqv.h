#pragma once

// The page after a quiz was submitted: how many answers were right and the cash back won,
// with a way back to the room and one to review the answers.

#include "ui/base/OVRINBaseViewControllerzqv.h"

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"

#include <QPointer>


class OVRINLivingAnswerResultViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    OVRINLivingAnswerResultViewControllerzqv();
    ~OVRINLivingAnswerResultViewControllerzqv() override;

    QString recordId;
    double cashback = 0;
    qint64 trueCount = 0;
    // Handed on to the answers' review (see OVRINLivingAnswerViewControllerzqv).
    int floatingClearance = 0;

    // "<count text>\n+$<cash back> <Cashback>", the part from the line break in the accent colour.
    QString resultText() const;
    void confirm();
    void reviewAnswers();

    platform::Label* resultLabel() const { return m_resultLabel; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::Button* reviewButton() const { return m_reviewButton; }

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    QPointer<platform::Label> m_resultLabel;
    QPointer<platform::Button> m_confirmButton;
    QPointer<platform::Button> m_reviewButton;
};
