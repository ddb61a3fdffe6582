#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The message centre's service for the non-chat messages: categories, paged messages of a
// category, announcements and the unread indicators. Every call is a GET with its
// parameters in the query; the completion gets the envelope as the base service reports it.
class OVRINMessageNetServicezqv : public OVRINBaseNetServicezqv {
public:
    static constexpr qint64 kPageSize = 20;

    // GET "/front/message/type": the categories (array of the model class).
    static ZQHTask ovrin_getMessageTypeListWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/front/message/list": one page of a category; an empty type is sent as "".
    static ZQHTask getMessageListWithType(const QString& type, qint64 pageNo, quint64 pageSize,
                                          const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // The same after a message: the `pageSize` oldest of those after `sinceId`, newest
    // first, `haveNext` while more follow them.
    static ZQHTask getMessageListAfterId(const QString& type, qint64 sinceId, quint64 pageSize,
                                         Completion onCompletionBlock);
    // The page of those before a message, newest first, `haveNext` while older ones remain.
    static ZQHTask getMessageListBeforeId(const QString& type, qint64 beforeId, quint64 pageSize,
                                          Completion onCompletionBlock);
    // GET "/front/message/unread": `data` is true while any message is unread.
    static ZQHTask ovrin_checkHasUnReadMessageWithModelClass(const OVRINModelClass& modelClass,
                                                             Completion onCompletionBlock);
    // GET "/front/message/notice/list": one page of announcements.
    static ZQHTask getNoticeListWithPageNo(qint64 pageNo, quint64 pageSize, const OVRINModelClass& modelClass,
                                           Completion onCompletionBlock);
    // The announcements after one, as getMessageListWithType after a message.
    static ZQHTask getNoticeListAfterId(qint64 sinceId, quint64 pageSize, Completion onCompletionBlock);
    static ZQHTask getNoticeListBeforeId(qint64 beforeId, quint64 pageSize, Completion onCompletionBlock);
    // GET "/front/message/notice/unread": the number of unread announcements.
    static ZQHTask getNoticeUnreadCountWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/front/message/notice/info": the newest announcement as one category record.
    static ZQHTask ovrin_getNoticeInfoWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
};
