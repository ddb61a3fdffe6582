#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>
#include <QVariantList>

// One choice of a quiz question: its short key and its text.
struct OVRINLivingAnswerOptionModelzqv : OVRINBaseModelzqv {
    QString option;
    QString content;

    OVRIN_MODEL(OVRINLivingAnswerOptionModelzqv, OVRIN_FIELD(option), OVRIN_FIELD(content))
};

// One single-choice question of a record's quiz. `answer` and `analyze` come only with a
// quiz the user has answered; `userAnswer` is the key chosen (set here while answering).
struct OVRINLivingAnswerModelzqv : OVRINBaseModelzqv {
    qint64 id = 0;
    qint64 liveRecordId = 0;
    qint64 sort = 0;
    QString questionName;
    QList<OVRINLivingAnswerOptionModelzqv> options;
    QString answer;
    QString userAnswer;
    QString analyze;

    OVRIN_MODEL(OVRINLivingAnswerModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(liveRecordId), OVRIN_FIELD(sort),
                OVRIN_FIELD(questionName), OVRIN_FIELD(options), OVRIN_FIELD(answer), OVRIN_FIELD(userAnswer),
                OVRIN_FIELD(analyze))

    bool isCorrect(const OVRINLivingAnswerOptionModelzqv& choice) const { return choice.option == answer; }
    bool isChosen(const OVRINLivingAnswerOptionModelzqv& choice) const { return choice.option == userAnswer; }

    // The submission: one {"questionId": decimal text, "chooseAnswer": key or ""} per
    // question, in list order.
    static QVariantList answerList(const QList<OVRINLivingAnswerModelzqv>& questions) {
        QVariantList list;
        for (const OVRINLivingAnswerModelzqv& question : questions)
            list.append(QVariantMap{{QStringLiteral("questionId"), QString::number(question.id)},
                                    {QStringLiteral("chooseAnswer"),
                                     question.userAnswer.isNull() ? QStringLiteral("") : question.userAnswer}});
        return list;
    }
};
