// The server's endpoints: the control side, then the request envelope and the app's
// endpoints, one function per area. Kept apart from the server, which holds the desks the
// endpoints reach and knows none of them.
#include "sandbox/server/SandboxServer.h"

#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/server/RepeatedRequests.h"
#include "sandbox/endpoints/api/ActivityApi.h"
#include "sandbox/endpoints/api/AgentApi.h"
#include "sandbox/endpoints/api/AiTrackingApi.h"
#include "sandbox/endpoints/api/AlarmApi.h"
#include "sandbox/endpoints/api/ApiControl.h"
#include "sandbox/endpoints/api/ApiFields.h"
#include "sandbox/endpoints/api/BonusApi.h"
#include "sandbox/endpoints/api/CalendarApi.h"
#include "sandbox/endpoints/api/ChatApi.h"
#include "sandbox/endpoints/api/CommonApi.h"
#include "sandbox/endpoints/api/ConfigApi.h"
#include "sandbox/endpoints/api/GeniusApi.h"
#include "sandbox/endpoints/api/HomeApi.h"
#include "sandbox/endpoints/api/IdentityApi.h"
#include "sandbox/endpoints/api/InviteApi.h"
#include "sandbox/endpoints/api/KitTestApi.h"
#include "sandbox/endpoints/api/LiveApi.h"
#include "sandbox/endpoints/api/LivePlaybackApi.h"
#include "sandbox/endpoints/api/MarketApi.h"
#include "sandbox/endpoints/api/MessageApi.h"
#include "sandbox/endpoints/api/NewsApi.h"
#include "sandbox/endpoints/api/PayApi.h"
#include "sandbox/endpoints/api/PushApi.h"
#include "sandbox/endpoints/api/RankingApi.h"
#include "sandbox/endpoints/api/RequestOutcomeApi.h"
#include "sandbox/endpoints/api/TradeAccountApi.h"
#include "sandbox/endpoints/api/TradeApi.h"
#include "sandbox/endpoints/api/UserApi.h"
#include "sandbox/endpoints/api/WebApi.h"
#include "sandbox/endpoints/api/WithdrawApi.h"
#include "sandbox/endpoints/control/ControlApi.h"

namespace sandbox {

void SandboxServer::registerEndpoints() {
    registerControlApi(*this);
    m_envelope = std::make_shared<ApiEnvelope>();
    m_envelope->setSessions(m_sessions.get());
    m_api.addMiddleware(m_envelope);
    // A money request sent again with its key gets its first answer (see RepeatedRequests).
    m_repeatedRequests = std::make_shared<RepeatedRequests>(*m_database);
    m_api.addMiddleware(m_repeatedRequests);
    // Every endpoint's fields are checked before it runs: its own declarations, and these
    // for the names that mean the same everywhere.
    m_api.setFieldCatalogue(apiFieldCatalogue());
    m_api.setUploadOwnerCheck([this](const HttpRequest& request, const QString& address) { return ownsUpload(request, address); });
    registerApiControl(*this);
    // The app's endpoints register here, one function per area.
    registerCommonApi(*this);
    registerRequestOutcomeApi(*this);
    registerKitTestApi(*this);
    registerConfigApi(*this);
    registerUserApi(*this);
    registerTradeAccountApi(*this);
    registerIdentityApi(*this);
    registerMarketApi(*this);
    registerAiTrackingApi(*this);
    registerTradeApi(*this);
    registerAlarmApi(*this);
    registerCalendarApi(*this);
    registerNewsApi(*this);
    registerHomeApi(*this);
    registerGeniusApi(*this);
    registerRankingApi(*this);
    registerActivityApi(*this);
    registerBonusApi(*this);
    registerInviteApi(*this);
    registerPushApi(*this);
    registerChatApi(*this);
    registerPayApi(*this);
    registerWithdrawApi(*this);
    registerLiveApi(*this);
    registerLivePlaybackApi(*this);
    registerWebApi(*this);
    registerAgentApi(*this);
    registerMessageApi(*this);
}

} // namespace sandbox
