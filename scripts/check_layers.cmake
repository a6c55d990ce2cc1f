# Fails when a file of src/ or LIBRARY/ includes a header of a folder above its own.
#   cmake -DCALVEXA_SOURCE_DIR=<checkout> -P scripts/check_layers.cmake
#
# The folders from the bottom up; a file may include headers of its own folder and of the
# folders below it. src/main.cpp sits above them all. The models folder and the screens' folder
# are layered inside too: a file of src/Modelli/<sub>/ is in layer Modelli/<sub>, one of
# src/UI/<sub>/ in layer UI/<sub>, and a file directly in src/Modelli or src/UI is in none (every
# file has its room). docs/folders.md says what each holds.
set(CALVEXA_MODELLI_LAYERS Base Topologia Prezzi Catalogo Prenotazione Occupazione Disegno Radice
    Cassa Pagamenti Spiaggia Scheda Listini Elenchi Statistiche GridEditor)
list(TRANSFORM CALVEXA_MODELLI_LAYERS PREPEND "Modelli/" OUTPUT_VARIABLE _modelli_layers)
# The screens: the widget kit at the bottom, the main window's registration interface above it,
# the features in an order without cycles (the beach window above the views it hosts), the
# concrete main window on top.
set(CALVEXA_UI_LAYERS Kit Finestra Common Calendario Stagioni Catalogo Listino Impostazioni
    Importa_DaV2019_AV2020 POS Pagamenti Stampa_Cfg Stampa_Ricevuta AggiungiPrenotazione GrigliaArredi
    ClientiElenco PrenotazioneScheda ArriviPartenze Statistiche Tableau ServerLink CacheLocale Database
    DataExport Corsi Help PassReader QRCode TVShow GridEditor Spiaggia Main)
list(TRANSFORM CALVEXA_UI_LAYERS PREPEND "UI/" OUTPUT_VARIABLE _ui_layers)
set(CALVEXA_LAYERS Foundation LIBRARY ${_modelli_layers} Model RESTClient Data CacheDeiDatiSulServer Printing App
    ${_ui_layers} main)

# Inside a room, units that must not know one another: pairs of a pattern of the files (their path
# from the checkout) and a pattern of the headers they may not include. The beach window's adapters
# work over the window's state and never include the window; the state knows neither.
set(CALVEXA_UNITS_APART
    "^src/UI/Spiaggia/StatoSpiaggia_[A-Za-z]+_Adattatore_Unit\\.(h|cpp)$"
    "^src/UI/Spiaggia/Form_StatoSpiaggia_Unit\\.h$"
    "^src/UI/Spiaggia/StatoSpiaggia_Stato_Unit\\.(h|cpp)$"
    "^src/UI/Spiaggia/(Form_StatoSpiaggia|StatoSpiaggia_[A-Za-z]+_Adattatore)_Unit\\.h$")

if(NOT CALVEXA_SOURCE_DIR)
  get_filename_component(CALVEXA_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
set(_root "${CALVEXA_SOURCE_DIR}")

# Where an include is looked for (a quoted one after the including file's own folder): the two
# include roots the build gives, and last the checkout root itself (no library has it on its
# path, but a path from the root must not slip past the check either).
set(_include_dirs src LIBRARY .)

# The layer of a path relative to the checkout, as its rank in CALVEXA_LAYERS (-1: none).
function(calvexa_layer_rank a_rel a_out)
  if(a_rel STREQUAL "src/main.cpp")
    set(_name main)
  elseif(a_rel MATCHES "^LIBRARY/")
    set(_name LIBRARY)
  elseif(a_rel MATCHES "^src/Modelli/([^/]+)/")
    set(_name "Modelli/${CMAKE_MATCH_1}")
  elseif(a_rel MATCHES "^src/UI/([^/]+)/")
    set(_name "UI/${CMAKE_MATCH_1}")
  elseif(a_rel MATCHES "^src/([^/]+)/")
    set(_name "${CMAKE_MATCH_1}")
  else()
    set(_name "")
  endif()
  list(FIND CALVEXA_LAYERS "${_name}" _rank)
  set(${a_out} ${_rank} PARENT_SCOPE)
  set(${a_out}_NAME "${_name}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _files RELATIVE "${_root}" "${_root}/src/*.h" "${_root}/src/*.cpp" "${_root}/LIBRARY/*.h"
     "${_root}/LIBRARY/*.cpp")
list(SORT _files)

set(_violations "")
set(_count 0)
foreach(_file IN LISTS _files)
  calvexa_layer_rank("${_file}" _own)
  if(_own LESS 0)
    string(APPEND _violations "\n  ${_file}: in no known folder (add its folder to CALVEXA_LAYERS)")
    math(EXPR _count "${_count} + 1")
    continue()
  endif()
  get_filename_component(_dir "${_file}" DIRECTORY)
  # The headers this file is kept apart from.
  set(_apart "")
  set(_i 0)
  list(LENGTH CALVEXA_UNITS_APART _n_apart)
  while(_i LESS _n_apart)
    math(EXPR _j "${_i} + 1")
    list(GET CALVEXA_UNITS_APART ${_i} _files_re)
    if(_file MATCHES "${_files_re}")
      list(GET CALVEXA_UNITS_APART ${_j} _headers_re)
      list(APPEND _apart "${_headers_re}")
    endif()
    math(EXPR _i "${_i} + 2")
  endwhile()
  file(STRINGS "${_root}/${_file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(_bases "${_dir}" ${_include_dirs})
    elseif(_line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(_bases ${_include_dirs})
    else()
      continue()
    endif()
    set(_inc "${CMAKE_MATCH_1}")
    set(_found "")
    foreach(_base IN ITEMS ${_bases})
      if(EXISTS "${_root}/${_base}/${_inc}" AND NOT IS_DIRECTORY "${_root}/${_base}/${_inc}")
        cmake_path(SET _found NORMALIZE "${_base}/${_inc}")
        break()
      endif()
    endforeach()
    if(NOT _found)
      continue()  # a library's header, or generated
    endif()
    calvexa_layer_rank("${_found}" _theirs)
    if(_theirs GREATER _own)
      string(APPEND _violations
             "\n  ${_file} (${_own_NAME}) includes \"${_inc}\" of ${_theirs_NAME}, a folder above its own")
      math(EXPR _count "${_count} + 1")
    endif()
    foreach(_headers_re IN LISTS _apart)
      if(_found MATCHES "${_headers_re}")
        string(APPEND _violations "\n  ${_file} includes \"${_inc}\", a unit it must be kept apart from")
        math(EXPR _count "${_count} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

list(JOIN CALVEXA_LAYERS " < " _order)
if(_count GREATER 0)
  message(FATAL_ERROR "Layering: ${_count} include(s) against the order ${_order} or between units kept apart:${_violations}")
endif()
list(LENGTH _files _n)
message(STATUS "Layering: ${_n} files include only their own folder and the folders below (${_order})")
