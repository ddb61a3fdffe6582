/*
 * Checks the guard that lets a completion find out whether its request is still the newest. Each
 * request takes a ticket from the owner, the completion carries a copy and asks it before using
 * the answer. A later ticket, a drop or the end of the owner makes the earlier ones stale.
 */
#include "platform/core/LatestRequest.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using platform::LatestRequest;

TEST(LatestRequest, OnlyTheLastTicketTakenIsCurrent) {
    LatestRequest latest;
    const LatestRequest::Ticket first = latest.next();
    EXPECT_TRUE(first.isCurrent());
    const LatestRequest::Ticket second = latest.next();
    EXPECT_FALSE(first.isCurrent());
    EXPECT_TRUE(second.isCurrent());
    // A copy carried into a completion answers as the original does.
    const LatestRequest::Ticket carried = second;
    EXPECT_TRUE(carried.isCurrent());
    (void)latest.next();
    EXPECT_FALSE(carried.isCurrent());
}

TEST(LatestRequest, DropMakesEveryTicketStaleUntilTheNextRequest) {
    LatestRequest latest;
    const LatestRequest::Ticket asked = latest.next();
    // Cancels without asking anew: no ticket is current until next() is called.
    latest.drop();
    EXPECT_FALSE(asked.isCurrent());
    const LatestRequest::Ticket again = latest.next();
    EXPECT_TRUE(again.isCurrent());
    // The new request does not bring the dropped one back to life.
    EXPECT_FALSE(asked.isCurrent());
}

TEST(LatestRequest, ATicketOutlivingItsOwnerIsStale) {
    // Held by pointer so that the owner can end before its ticket, as when a screen closes with a
    // request still open.
    auto owner = std::make_unique<LatestRequest>();
    const LatestRequest::Ticket asked = owner->next();
    owner.reset();
    EXPECT_FALSE(asked.isCurrent());
}

TEST(LatestRequest, ATicketNeverTakenIsNeverCurrent) {
    LatestRequest latest;
    // A ticket made without an owner is stale both before and after a request, so a default value
    // can never pass for a current one.
    EXPECT_FALSE(LatestRequest::Ticket().isCurrent());
    (void)latest.next();
    EXPECT_FALSE(LatestRequest::Ticket().isCurrent());
}

TEST(LatestRequest, AnswersComingBackOutOfOrderLeaveTheNewestOnly) {
    LatestRequest latest;
    QList<std::function<void()>> pending;
    QList<int> shown;
    // All three tickets are taken before any answer runs, so only request 3 is current, whatever
    // order the answers come in.
    for (int request = 1; request <= 3; ++request)
        pending.append([ticket = latest.next(), request, &shown] {
            if (ticket.isCurrent())
                shown.append(request);
        });
    // The third answer first, then the two earlier ones late.
    pending[2]();
    // These late answers must leave the list as it is, not add 1 and 2 behind the 3.
    pending[0]();
    pending[1]();
    EXPECT_EQ(shown, QList<int>{3});
}
