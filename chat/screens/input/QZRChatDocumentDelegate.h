#pragma once

#include <QString>

// Told the name of the document chosen in the document list.
class QZRChatDocumentDelegate {
public:
    virtual ~QZRChatDocumentDelegate() = default;
    virtual void ovrin_selectedFileName(const QString& fileName) = 0;
};
