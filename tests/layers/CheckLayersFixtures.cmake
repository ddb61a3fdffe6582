# The layer check on two small trees: "clean" keeps the order and passes; "planted" has a
# symbol screen including a trading screen, a market core header including a trading core
# header and a market screen, a trading core header including the kit's toast and a user
# core header the kit's HUD, a back-end storage header including a desk and a desk
# including the app, the app services including a core and the kit including the services,
# a folder whose path names no layer and an area name that means two
# layers, a trading screen holding a hex colour and a font size of its own (a packed
# colour and a font helper's first argument; a "#rrggbb" text and a named font's size on
# the next line) and three colours written in decimal (a QColor of four numbers, a member's
# braced three, a fromRgbF broken over two lines), a named colour (QColor(Qt::red)) and four bare hex colours (a colour
# argument "EEF1FA", a metrics constant "F5F9FF", a colour helper's argument of digits only
# broken over two lines and a colour constant of digits only), two trading screen areas
# that include each other and one that includes the routes, and fails naming each; the
# decimal points and margins beside them in both trees pass, and so do the lot limit, the
# date of zeros and the request id of both trees, white, black and no colour named, digits and hex texts that are no colour,
# an area that includes another one way and the route area that includes both.
# The planted kit holds a colour in decimal (a member's braced three) and a named one
# (Qt::lightGray); the clean kit's colours are the theme's.
# The planted theme names one tone twice (in another case) and gives a group a hex colour
# and a colour in decimal of its own; the clean theme names each tone once and its group
# names the tones. Both trees hold the market reader's ASCII bound, a hex text that is
# data and passes. The planted tree's order cancel returns from a failed request in
# silence four times; the clean tree's tells it or says why.
# Run by ctest: cmake -DCHECK=<CheckLayers.cmake> -DFIXTURES=<this folder> -P CheckLayersFixtures.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURES}/clean -P ${CHECK}
                RESULT_VARIABLE clean_result OUTPUT_VARIABLE clean_output ERROR_VARIABLE clean_output)
if(NOT clean_result EQUAL 0)
  message(FATAL_ERROR "The clean tree failed the check:\n${clean_output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURES}/planted -P ${CHECK}
                RESULT_VARIABLE planted_result OUTPUT_VARIABLE planted_output ERROR_VARIABLE planted_output)
if(planted_result EQUAL 0)
  message(FATAL_ERROR "The planted tree passed the check:\n${planted_output}")
endif()
set(expected
    "market/screens/symbol/SymbolPage.h: #include \"trade/screens/order/OrderSheet.h\" (another subsystem's screens)"
    "market/core/model/Symbol.h: #include \"trade/core/account/Account.h\" (a higher core)"
    "market/core/model/Symbol.h: #include \"market/screens/symbol/SymbolPage.h\" (a higher layer)"
    "trade/core/account/Account.h: #include \"ui/popup/Toast.h\" (a core shows nothing)"
    "user/core/session/Session.h: #include \"ui/state/Hud.h\" (a core shows nothing)"
    "sandbox/storage/Database.h: #include \"sandbox/desks/trade/Ledger.h\" (a higher layer)"
    "sandbox/desks/trade/Ledger.h: #include \"market/core/model/Symbol.h\" (the app and the back end share only the kit)"
    "services/router/Router.h: #include \"user/core/session/Session.h\" (a higher layer)"
    "ui/base/Banner.h: #include \"services/router/Router.h\" (a higher layer)"
    "market/views/: the path names no layer"
    "market/views/Loose.h: its path names no layer"
    "the name account means screens in user/"
    "trade/screens/order/OrderBadge.cpp: a hex literal (0xFF3B30)"
    "trade/screens/order/OrderBadge.cpp: an inline font size (Fonts::system(13,)"
    "trade/screens/order/OrderPrice.cpp: a hex literal (\"#1A1A1A\")"
    "trade/screens/order/OrderPrice.cpp: an inline font size (ovrin_numberFontWithFontName(QStringLiteral(\"Roboto-Medium\"), 15))"
    "trade/screens/order/OrderDivider.cpp: a colour written in decimal (QColor(0, 0,"
    "trade/screens/order/OrderChart.h: a colour written in decimal (QColor m_grid{225, 225,"
    "trade/screens/order/OrderSend.cpp: a colour written in decimal (QColor::fromRgbF(0.1f, 0.4f,"
    "trade/screens/order/OrderHistoryLink.h: includes trade/screens/route/TradeRoutes.h, its subsystem's routes"
    "trade/screens/history/ and trade/screens/order/ include each other: trade/screens/history/HistoryRow.h includes trade/screens/order/OrderSheet.h; trade/screens/order/OrderHistoryLink.h includes trade/screens/history/HistoryRow.h"
    "trade/screens/order/OrderBand.cpp: a bare hex colour (\"EEF1FA\")"
    "trade/screens/order/OrderMetrics.h: a bare hex colour (\"F5F9FF\")"
    "trade/screens/order/OrderCaption.cpp: a bare hex colour (colorWithHexString( QStringLiteral(\"333333\")"
    "trade/screens/order/OrderNote.h: a bare hex colour (kNoteTextColor = \"666666\")"
    "trade/screens/order/OrderWarning.cpp: a named colour (Qt::red)"
    "ui/controls/DashLine.h: a colour written in decimal (QColor m_stroke{170, 170,"
    "ui/input/Field.cpp: a named colour (Qt::lightGray)"
    "config/ThemeTones.h: 0xF2F2F2 is named twice (grey242, paleGrey)"
    "config/ThemeColourGroups.h: a colour of its own (0xF2F2F2)"
    "config/ThemeColourGroups.h: a colour written in decimal (QColor hairline{0, 0,")
foreach(line IN LISTS expected)
  string(FIND "${planted_output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check did not name ${line}:\n${planted_output}")
  endif()
endforeach()
# Nothing else: the includes the clean tree also holds pass.
string(REGEX MATCHALL ": #include \"[^\"]+\" \\(" named "${planted_output}")
list(LENGTH named count)
if(NOT count EQUAL 9)
  message(FATAL_ERROR "The check named ${count} includes, not 9:\n${planted_output}")
endif()
string(REGEX MATCHALL ": (a hex literal|a bare hex colour|a colour written in decimal|a named colour|an inline font size) " literals "${planted_output}")
list(LENGTH literals count)
if(NOT count EQUAL 15)
  message(FATAL_ERROR "The check named ${count} colours and font sizes, not 15:\n${planted_output}")
endif()
# A failed request returned from in silence (on two lines, on one, in braces, beside another
# condition) is named once with its
# count; the told one and the one whose return says why pass, in both trees.
string(FIND "${planted_output}" "trade/screens/order/OrderCancel.cpp: a failed request returned from in silence (4)" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The check did not name the silent failures of OrderCancel.cpp:\n${planted_output}")
endif()
string(REGEX MATCHALL ": a failed request returned from in silence" silent "${planted_output}")
list(LENGTH silent count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "The check named ${count} files with silent failures, not 1:\n${planted_output}")
endif()
message(STATUS "The check passes the clean tree and names every planted fault")
