# Fails when a file includes a header it may not, or when a folder's path does not name
# its layer. The order, from the bottom: platform/ < foundation/ < config/ < ui/ <
# services/ (the app services) < the subsystem cores (in the order of ovrin_subsystems) <
# the shared bases (in the order of ovrin_bases_order) < every subsystem's screens <
# shell/, as the top ROOT/CMakeLists.txt orders them; a subsystem file's layer is the
# second folder of its path (<top>/core|bases|screens/...). A file may include its own
# library and the layers below it: never a higher core or base, never another subsystem's
# screens, never the shell (but the shell and its main.cpp, the composition root, include
# everything). Two screen areas of one subsystem never include each other both ways, and
# only the subsystem's route area includes its routes. A core includes none of the kit's pop-ups and page states (ui/popup/,
# ui/state/): it shows nothing. An area's name (the folder under the layer) means one layer in the whole
# tree. The back end has layers of its own, checked the same way: sandbox/transport/ <
# sandbox/storage/ < sandbox/desks/ < sandbox/server/ < sandbox/endpoints/ < the files at
# sandbox/'s root; a desk may use another desk. The back end shares only platform/,
# foundation/, config/ and ui/ with the app, never its services.
# Run by ctest: cmake -DROOT=<source dir> -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(kit platform foundation config ui services)
set(failures "")

function(ovrin_order_of out command)
  file(STRINGS ${ROOT}/CMakeLists.txt line REGEX "^[ \t]*${command}[ \t]*\\(")
  string(REGEX REPLACE "^[ \t]*${command}[ \t]*\\(([^)]*)\\).*$" "\\1" words "${line}")
  string(REGEX REPLACE "[ \t]+" ";" words "${words}")
  list(FILTER words EXCLUDE REGEX "^$")
  set(${out} ${words} PARENT_SCOPE)
endfunction()
ovrin_order_of(subsystems ovrin_subsystems)
ovrin_order_of(bases_order ovrin_bases_order)
if(NOT subsystems)
  message(FATAL_ERROR "${ROOT}/CMakeLists.txt holds no ovrin_subsystems() line")
endif()
set(tops ${subsystems})

# The unit of a path written from the tree's root: its kind, its rank among the layers
# (higher is above) and its top; empty for a path outside the layers, "misplaced" for a
# folder whose path names no layer.
function(layer_unit out path)
  string(REPLACE "/" ";" parts "${path}")
  list(GET parts 0 first)
  list(FIND kit "${first}" kit_index)
  if(kit_index GREATER -1)
    set(${out} "kit;${kit_index};${first}" PARENT_SCOPE)
    return()
  endif()
  list(LENGTH parts count)
  if(first STREQUAL "sandbox")
    set(kind root)
    set(rank 5)
    if(count GREATER 2)
      list(GET parts 1 layer)
      set(sandbox_layers transport storage desks server endpoints)
      list(FIND sandbox_layers "${layer}" rank)
      if(rank EQUAL -1)
        set(${out} "misplaced;0;sandbox" PARENT_SCOPE)
        return()
      endif()
      set(kind sandbox_${layer})
    endif()
    set(${out} "${kind};${rank};sandbox" PARENT_SCOPE)
    return()
  endif()
  if(first STREQUAL "shell")
    # The composition root, its main.cpp among its files.
    set(${out} "shell;100000;shell" PARENT_SCOPE)
    return()
  endif()
  if(NOT first IN_LIST tops)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  if(count LESS 3)
    # A file right in a subsystem's folder, outside its layers.
    set(${out} "misplaced;0;${first}" PARENT_SCOPE)
    return()
  endif()
  list(GET parts 1 kind)
  if(kind STREQUAL "core")
    list(FIND subsystems "${first}" index)
    if(index EQUAL -1)
      set(${out} "misplaced;0;${first}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "100 + ${index}")
  elseif(kind STREQUAL "bases")
    list(FIND bases_order "${first}" index)
    if(index EQUAL -1)
      set(${out} "misplaced;0;${first}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR rank "1000 + ${index}")
  elseif(kind STREQUAL "screens")
    set(rank 10000)
  else()
    set(${out} "misplaced;0;${first}" PARENT_SCOPE)
    return()
  endif()
  set(${out} "${kind};${rank};${first}" PARENT_SCOPE)
endfunction()

# Every folder's path names its layer, and an area's name means one layer.
foreach(top IN LISTS tops)
  file(GLOB entries LIST_DIRECTORIES true ${ROOT}/${top}/*)
  foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY ${entry})
      continue()
    endif()
    get_filename_component(kind ${entry} NAME)
    if(NOT kind MATCHES "^(core|bases|screens)$")
      string(APPEND failures "\n  ${top}/${kind}/: the path names no layer")
      continue()
    endif()
    file(GLOB areas LIST_DIRECTORIES true ${entry}/*)
    foreach(area IN LISTS areas)
      if(NOT IS_DIRECTORY ${area})
        string(APPEND failures "\n  ${top}/${kind}/: a file outside an area")
        continue()
      endif()
      get_filename_component(name ${area} NAME)
      if(DEFINED area_layer_${name} AND NOT area_layer_${name} STREQUAL kind)
        string(APPEND failures "\n  ${top}/${kind}/${name}/: the name ${name} means ${area_layer_${name}} in ${area_top_${name}}/")
      else()
        set(area_layer_${name} ${kind})
        set(area_top_${name} ${top})
      endif()
    endforeach()
  endforeach()
endforeach()

set(alternatives ${kit} ${tops} shell sandbox)
list(JOIN alternatives "|" alternatives)
foreach(layer IN LISTS kit tops ITEMS sandbox)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${ROOT} ${file})
    layer_unit(from "${relative}")
    list(GET from 0 from_kind)
    list(GET from 1 from_rank)
    list(GET from 2 from_top)
    if(from_kind STREQUAL "shell" OR from_kind STREQUAL "root")
      continue()
    endif()
    if(from_kind STREQUAL "misplaced")
      string(APPEND failures "\n  ${relative}: its path names no layer")
      continue()
    endif()
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${alternatives})/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      layer_unit(to "${header}")
      if(NOT to)
        continue()
      endif()
      list(GET to 0 to_kind)
      list(GET to 1 to_rank)
      list(GET to 2 to_top)
      # The back end and the app share only the kit.
      if((NOT to_kind STREQUAL "kit" OR to_top STREQUAL "services") AND NOT from_kind STREQUAL "kit"
         AND (from_top STREQUAL "sandbox" OR to_top STREQUAL "sandbox") AND NOT from_top STREQUAL to_top)
        string(STRIP "${line}" line)
        string(APPEND failures "\n  ${relative}: ${line} (the app and the back end share only the kit)")
        continue()
      endif()
      # Its own library: the same kind of the same top (the kit's layers are one each).
      if(to_kind STREQUAL from_kind AND to_top STREQUAL from_top)
        # Inside one subsystem's screens an area includes another only where that one does
        # not include it back; the subsystem's route area (its routes and page
        # registrations) includes every other, and none includes it.
        if(from_kind STREQUAL "screens")
          string(REGEX REPLACE "^[^/]+/screens/([^/]+)/.*$" "\\1" from_area "${relative}")
          string(REGEX REPLACE "^[^/]+/screens/([^/]+)/.*$" "\\1" to_area "${header}")
          if(NOT from_area STREQUAL to_area AND NOT from_area STREQUAL "route")
            if(to_area STREQUAL "route")
              string(APPEND failures "\n  ${relative}: includes ${header}, its subsystem's routes")
            elseif(NOT DEFINED screen_edge_${from_top}_${from_area}_${to_area})
              set(screen_edge_${from_top}_${from_area}_${to_area} "${relative} includes ${header}")
              list(APPEND screen_edges "${from_top};${from_area};${to_area}")
            endif()
          endif()
        endif()
        continue()
      endif()
      # A core shows nothing: the kit's pop-ups and page states are the screens' (what a
      # core needs shown goes through a presenter the app installs).
      if(from_kind STREQUAL "core" AND header MATCHES "^ui/(popup|state)/")
        string(STRIP "${line}" line)
        string(APPEND failures "\n  ${relative}: ${line} (a core shows nothing)")
        continue()
      endif()
      if(to_kind STREQUAL "kit" AND NOT from_kind STREQUAL "kit")
        continue()
      endif()
      if(to_rank LESS from_rank AND NOT to_kind STREQUAL "screens" AND NOT to_kind STREQUAL "shell")
        continue()
      endif()
      string(STRIP "${line}" line)
      if(to_kind STREQUAL "screens" AND NOT to_top STREQUAL from_top)
        set(why "another subsystem's screens")
      elseif(to_kind STREQUAL "shell")
        set(why "the shell")
      elseif(to_kind STREQUAL "core" AND from_kind STREQUAL "core")
        set(why "a higher core")
      else()
        set(why "a higher layer")
      endif()
      string(APPEND failures "\n  ${relative}: ${line} (${why})")
    endforeach()
  endforeach()
endforeach()
# The pairs of screen areas that include each other, each named once with a file of each
# way.
set(index 0)
list(LENGTH screen_edges edge_count)
while(index LESS edge_count)
  list(SUBLIST screen_edges ${index} 3 edge)
  list(GET edge 0 top)
  list(GET edge 1 a)
  list(GET edge 2 b)
  if(a STRLESS b AND DEFINED screen_edge_${top}_${b}_${a})
    string(APPEND failures "\n  ${top}/screens/${a}/ and ${top}/screens/${b}/ include each other: "
                          "${screen_edge_${top}_${a}_${b}}; ${screen_edge_${top}_${b}_${a}}")
  endif()
  math(EXPR index "${index} + 3")
endwhile()

# Colours come from the theme's colour groups and font sizes from the folder's metrics
# header: no file of a subsystem (nor of the services or the shell) holds a hex literal (0x..., "#rrggbb"), a
# bare hex colour text, a colour written in decimal (QColor(0, 0, 0, 26),
# QColor::fromRgbF(0.1f, 0.4f, 0.8f), a member's QColor m_line{125, 125, 125}), a named
# colour (Qt::red, QColor(Qt::gray): every one of Qt's but white, black and transparent,
# the two ends of the scale and no colour at all) or calls a font helper with a number. The
# kit's files (ui/) hold no colour of their own either: the kit's colours are the theme's. A bare hex colour text is a quoted text of six or eight hex
# digits ("EEF1FA", "80FF3CBB"): one holding a letter A to F is a colour wherever it
# stands (a colour argument, a colour constant, a table of colours); one of digits only
# ("333333") is a colour where it is used as one: the argument of a colour helper
# (colorWithHexString, QColor, any ...Hex(, ...Color( or ...Colour( call) or the value of
# a constant named ...Hex, ...Color or ...Colour. Digits alone anywhere else are a number
# or a date ("10000000", "00000000"), and longer or shorter hex texts are ids and hashes.
# The few files whose hex texts are data, not colours:
set(hex_data_files
    chat/core/emoji/NSString+emotion.h             # an emoji's code point ("0x1f603")
    chat/core/emoji/NSString+emotion.cpp           # code points and their UTF-8 bytes
    chat/screens/input/OVRINChatBoxMenuViewzqv.cpp # the emoji button's code point
    chat/core/media/OVRINVoiceConverterzqv.cpp     # the ASCII bound of a name, an AMR frame's mode bits
    genius/screens/geniusprofile/OVRINGeniusShareView.cpp  # the full-width colon, U+FF1A
    live/core/animation/SVGAVideoEntity.cpp        # the bits of a protobuf varint
    live/core/animation/SVGAZipArchive.cpp         # zip signatures, flags and limits
    surfaces/bases/web/WebBridgeTrust.cpp               # U+2028 and U+2029, escaped in a script literal
    ui/input/NSString+Emoji.cpp                    # the ASCII bound and emoji code points
    ui/input/NSString+Extension.cpp                # surrogates and emoji code points
    market/core/socket/MarketMessageReader.cpp     # the ASCII bound of a frame's bytes
    charts/core/engine/IndexBarSeries.cpp)         # the ASCII bound of an indicator's name
# The files whose decimal colours are data, not colours (none now: a colour a file reads,
# such as an animation's backdrop opacity, takes its shade from the theme and its alpha
# from the data):
set(decimal_colour_data_files)
set(hex_digit "[0-9A-Fa-f]")
set(six_digits "\"[0-9][0-9][0-9][0-9][0-9][0-9]([0-9][0-9])?\"")
set(digits_colour_use
    "((colorWithHexString|QColor|[A-Za-z_]*(Hex|Colou?r))[ \t\r\n]*\\([ \t\r\n]*((QStringLiteral|QLatin1String|QString::fromLatin1|QString)[ \t\r\n]*\\([ \t\r\n]*)?|k[A-Za-z0-9_]*(Hex|Colou?r)[ \t\r\n]*(\\[\\])?[ \t\r\n]*=[ \t\r\n]*)${six_digits}")
set(decimal_part "[ \t\r\n]*[0-9.]+f?[ \t\r\n]*")
set(decimal_colour "QColor([ \t]+[A-Za-z_][A-Za-z_0-9]*|::fromRgbF?)?[ \t]*[({]${decimal_part},${decimal_part},")
set(named_colour "Qt::(red|darkRed|green|darkGreen|blue|darkBlue|cyan|darkCyan|magenta|darkMagenta|yellow|darkYellow|gray|darkGray|lightGray|color0|color1)([^A-Za-z0-9_]|$)")
set(number "[ \t\r\n]*[0-9]+(\\.[0-9]+)?[ \t\r\n]*[,)]")
set(font_call "(Fonts::[A-Za-z]+|[A-Za-z_]*Font[A-Za-z_]*|QFont|set(Pixel|Point)SizeF?)\\(")
# The number is the first argument, or the second after a name such as QStringLiteral("...").
set(font_size_first "${font_call}${number}")
set(font_size_second "${font_call}[^(),;]*(\\([^();]*\\))?[^(),;]*,${number}")
# The theme names each tone once: config/ThemeTones.h gives every value one name, and the
# colour groups, the kit's colours, the rise/fall schemes and the built-in table
# (config/ThemeColourGroups.h, the theme manager, the general config) name tones, never a
# hex value or a colour in decimal of their own (a tone with an alpha is tone::withAlpha).
if(EXISTS ${ROOT}/config/ThemeTones.h)
  file(STRINGS ${ROOT}/config/ThemeTones.h tone_lines REGEX "QRgb[ \t]+[A-Za-z_0-9]+[ \t]*=[ \t]*0[xX]")
  set(tone_values "")
  set(tone_names "")
  foreach(line IN LISTS tone_lines)
    string(REGEX REPLACE ".*QRgb[ \t]+([A-Za-z_0-9]+)[ \t]*=[ \t]*0[xX]([0-9A-Fa-f]+).*" "\\1" tone_name "${line}")
    string(REGEX REPLACE ".*QRgb[ \t]+([A-Za-z_0-9]+)[ \t]*=[ \t]*0[xX]([0-9A-Fa-f]+).*" "\\2" tone_value "${line}")
    string(TOUPPER "${tone_value}" tone_value)
    list(FIND tone_values "${tone_value}" seen)
    if(seen GREATER -1)
      list(GET tone_names ${seen} first_name)
      string(APPEND failures "\n  config/ThemeTones.h: 0x${tone_value} is named twice (${first_name}, ${tone_name})")
    endif()
    list(APPEND tone_values "${tone_value}")
    list(APPEND tone_names "${tone_name}")
  endforeach()
endif()
foreach(theme_file config/ThemeColourGroups.h config/OVRINThemeManagerzqv.h config/OVRINThemeManagerzqv.cpp
                   config/OVRINGeneralConfigSettingzqv.cpp)
  if(EXISTS ${ROOT}/${theme_file})
    file(READ ${ROOT}/${theme_file} text)
    string(REGEX MATCH "0[xX][0-9A-Fa-f]+|\"#?[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]([0-9A-Fa-f][0-9A-Fa-f])?\"" hex "${text}")
    if(hex)
      string(APPEND failures "\n  ${theme_file}: a colour of its own (${hex}); it names a tone of config/ThemeTones.h")
    endif()
    string(REGEX MATCH "${decimal_colour}" decimal "${text}")
    if(decimal)
      string(REGEX REPLACE "[ \t\r\n]+" " " decimal "${decimal}")
      string(APPEND failures "\n  ${theme_file}: a colour written in decimal (${decimal}...); it names a tone of config/ThemeTones.h")
    endif()
  endif()
endforeach()
foreach(top IN LISTS tops ITEMS ui services shell)
  file(GLOB_RECURSE files ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${ROOT} ${file})
    file(READ ${file} text)
    string(REGEX MATCH "${named_colour}" named "${text}")
    if(named)
      string(REGEX REPLACE "[^A-Za-z:]+$" "" named "${named}")
      string(APPEND failures "\n  ${relative}: a named colour (${named}); it belongs in the theme")
    endif()
    if(NOT relative IN_LIST hex_data_files)
      string(REGEX MATCH "0[xX][0-9A-Fa-f]+|\"#[0-9A-Fa-f]+\"" hex "${text}")
      if(hex)
        string(APPEND failures "\n  ${relative}: a hex literal (${hex}); its colour belongs in the theme")
      endif()
    endif()
    # Also in the files above: their data is written 0x..., never as a bare colour text.
    string(REGEX MATCHALL "\"${hex_digit}+\"" quoted "${text}")
    foreach(candidate IN LISTS quoted)
      string(LENGTH "${candidate}" length)
      if((length EQUAL 8 OR length EQUAL 10) AND candidate MATCHES "[A-Fa-f]")
        string(APPEND failures "\n  ${relative}: a bare hex colour (${candidate}); it belongs in the theme")
        break()
      endif()
    endforeach()
    string(REGEX MATCH "${digits_colour_use}" digits "${text}")
    if(digits)
      string(REGEX REPLACE "[ \t\r\n]+" " " digits "${digits}")
      string(APPEND failures "\n  ${relative}: a bare hex colour (${digits}); it belongs in the theme")
    endif()
    if(NOT relative IN_LIST decimal_colour_data_files)
      string(REGEX MATCH "${decimal_colour}" decimal "${text}")
      if(decimal)
        string(REGEX REPLACE "[ \t\r\n]+" " " decimal "${decimal}")
        string(APPEND failures "\n  ${relative}: a colour written in decimal (${decimal}...); it belongs in the theme")
      endif()
    endif()
    string(REGEX MATCH "${font_size_first}" size "${text}")
    if(NOT size)
      string(REGEX MATCH "${font_size_second}" size "${text}")
    endif()
    if(size)
      string(REGEX REPLACE "[ \t\r\n]+" " " size "${size}")
      string(APPEND failures "\n  ${relative}: an inline font size (${size}); it belongs in the folder's metrics header")
    endif()
  endforeach()
endforeach()

# A failed request is a decision: after the user's own action it is told through the request
# funnel (OVRINBaseNetServicezqv::tellIfFailed); a background request that stays silent says
# why in a comment on its return. A bare "if (!result.isSuccess()) return;" is neither, also
# in braces or beside other conditions ("if (!self || !result.isSuccess()) return;"). (The
# semicolons are read as "@" first: CMake would take them for list separators.)
set(silent_failure "if[ \t]*\\([^@{}]*![ \t]*[A-Za-z_][A-Za-z_0-9]*(\\.|->)isSuccess\\(\\)[^@{}]*\\)[ \t\r\n]*[{]?[ \t\r\n]*return@[ \t]*[\r\n}]")
foreach(top IN LISTS tops ITEMS services shell)
  file(GLOB_RECURSE files ${ROOT}/${top}/*.h ${ROOT}/${top}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${ROOT} ${file})
    file(READ ${file} text)
    string(REPLACE ";" "@" text "${text}")
    string(REGEX MATCHALL "${silent_failure}" silent "${text}")
    list(LENGTH silent silent_count)
    if(silent_count GREATER 0)
      string(APPEND failures "\n  ${relative}: a failed request returned from in silence (${silent_count}); "
                             "tell it with tellIfFailed, or say on the return why it stays silent")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "The layers do not hold:${failures}")
endif()
message(STATUS "Every folder's path names its layer, every file includes only its own library and the layers below it, no two screen areas of a subsystem include each other, no subsystem file holds a colour or a font size of its own, and no failed request returns in silence")
