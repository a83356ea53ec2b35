# Translation catalogues. Every catalogue is refreshed from its sources by `update_translations`;
# the tests re-run the same extraction into copies, so a text added to the code but not yet to a
# catalogue fails them as surely as one left untranslated.

# qt_add_lupdate, recorded for the catalogue check (tests/translations/check-catalogues.py).
function(velmora_add_lupdate name)
    cmake_parse_arguments(ARG "" "" "TS_FILES;SOURCES;INCLUDE_DIRECTORIES;OPTIONS" ${ARGN})
    set(includes "")
    if(ARG_INCLUDE_DIRECTORIES)
        set(includes INCLUDE_DIRECTORIES ${ARG_INCLUDE_DIRECTORIES})
    endif()
    qt_add_lupdate(${name} TS_FILES ${ARG_TS_FILES} SOURCES ${ARG_SOURCES} ${includes} OPTIONS ${ARG_OPTIONS})
    list(JOIN ARG_OPTIONS " " options)
    list(JOIN ARG_TS_FILES ";" ts_files)
    list(JOIN ARG_SOURCES ";" sources)
    set_property(GLOBAL APPEND_STRING PROPERTY VELMORA_CATALOGUES "${options}|${ts_files}|${sources}\n")
endfunction()

# A library's catalogues, compiled into it as resources under PREFIX:
# translations/NAME_<language>.ts for every language of VELMORA_TRANSLATION_LANGUAGES, and
# NAME_en.ts holding only English's plural forms.
function(velmora_add_library_catalogues target)
    cmake_parse_arguments(ARG "" "NAME;PREFIX" "" ${ARGN})
    get_target_property(sources ${target} SOURCES)
    list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}/translations")
    set(ts_files "")
    foreach(language IN LISTS VELMORA_TRANSLATION_LANGUAGES)
        list(APPEND ts_files "${folder}/${ARG_NAME}_${language}.ts")
    endforeach()
    set(plurals_ts "${folder}/${ARG_NAME}_en.ts")
    velmora_add_lupdate(${target} TS_FILES ${ts_files} SOURCES ${sources}
        INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}" OPTIONS -no-obsolete -locations none)
    # lupdate names its target after the first argument, so English's needs a name of its own.
    velmora_add_lupdate(${target}_plurals TS_FILES ${plurals_ts} SOURCES ${sources}
        INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}" OPTIONS -no-obsolete -locations none -pluralonly)
    qt_add_lrelease(${target} TS_FILES ${ts_files} ${plurals_ts} QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} ${target}_catalogues
        PREFIX "${ARG_PREFIX}"
        BASE "${CMAKE_CURRENT_BINARY_DIR}"
        FILES ${qm_files})
endfunction()
